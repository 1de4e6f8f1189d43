// The import conversion: every check before FILE is touched, then one write.
#include "app/import_command.h"

#include <optional>
#include <vector>

#include "app/interchange_files.h"
#include "app/record_selection.h"
#include "files/screen_store.h"

namespace vorlay {

namespace {

// Where the screens go and how IN is read; or the exit code of the message that refused it.
struct Plan {
  int n = 0;
  RecordFit checked = RecordFit::kFits;  // how n stood against FILE, judged again as it is written
  std::optional<formats::Format> format;  // nothing: as IN's name or bytes say
  int refused = kExitDone;
};

// Settles what needs no input first: parameters, then the format name, and only then FILE, whose
// records are counted. A refusal has already given its message through io, so the caller just
// passes on the exit code in `refused`.
Plan PlanImport(const CommandLine& line, const InterchangeIo& io) {
  if (line.params.size() != 2) {
    return Refused<Plan>(io.Usage("--import IN needs a screen file FILE and a screen number N"));
  }
  Plan plan;
  const std::optional<RecordSelection> selection = ParseRecordSelection(line.params[1]);
  if (!selection || !selection->Single()) {
    return Refused<Plan>(io.Usage("--import takes one screen number N from 1 to " +
                                  std::to_string(kLastRecordNumber) + ", not \"" + line.params[1] + "\""));
  }
  plan.n = selection->first;
  if (!line.formatName.empty()) {
    plan.format = formats::FormatNamed(line.formatName);
    // A format can have a name and still only be written, so the name being known is not enough.
    // The empty case is tested first because InfoOf needs a format to look up.
    if (!plan.format || !formats::InfoOf(*plan.format).imports) {
      return Refused<Plan>(io.Usage("--format " + line.formatName + " names no format that reads (" +
                                    FormatList(true, "") + ")"));
    }
  }
  const std::string& file = line.params[0];
  const RecordCheck check = CheckRecordNumber(file, static_cast<std::int16_t>(plan.n), RecordUse::kStore);
  // With 3 screens in FILE, N may be 4, which appends, but 5 would leave a gap. Any other fit is
  // kept in the plan for StoreRecords.
  if (check.fit == RecordFit::kPastEnd) {
    return Refused<Plan>(io.Fail(file, "has " + std::to_string(check.count) +
                                           " screen(s); an import starts at screen " +
                                           std::to_string(check.count + 1) + " at the latest"));
  }
  plan.checked = check.fit;
  return plan;
}

}  // namespace

int ImportCommand(const CommandLine& line, const InterchangeIo& io) {
  const Plan plan = PlanImport(line, io);
  if (plan.refused != kExitDone) return plan.refused;
  const bool fromInput = line.transferPath == "-";
  const std::string name = fromInput ? std::string(kStandardInputName) : line.transferPath;
  const InputBytes input = fromInput ? io.readInput(kMaxImportBytes) : ReadInputFile(name, kMaxImportBytes);
  // Standard input has no file name to tell a format by, so the name made up for messages is kept
  // out of the choice.
  const formats::ImportResult imported = ImportInput(input, fromInput ? "" : name, plan.format);
  if (!imported.ok()) return io.Fail(name, imported.error);
  for (const std::string& note : imported.notes) io.Warn(name, note);
  // PlanImport saw only N; how many screens follow it is known only now. Three screens from N = 5
  // fill 5, 6 and 7, hence the - 1.
  if (plan.n + static_cast<int>(imported.records.size()) - 1 > kLastRecordNumber) {
    return io.Fail(name, "holds " + std::to_string(imported.records.size()) + " screens, which from screen " +
                             std::to_string(plan.n) + " run past screen " + std::to_string(kLastRecordNumber));
  }
  // The records are joined in picture order so that one StoreRecords call writes them all.
  std::vector<std::uint8_t> records;
  records.reserve(imported.records.size() * formats::kRecordBytes);
  for (const formats::Record& record : imported.records) {
    records.insert(records.end(), record.begin(), record.end());
  }
  const std::string& file = line.params[0];
  const dos::Error error = StoreRecords(file, static_cast<std::uint16_t>(plan.n), records, plan.checked);
  // From here a failure concerns FILE, so the message names it rather than IN.
  return error == dos::kOk ? kExitDone : io.Fail(file, DiskErrorText(error));
}

}  // namespace vorlay
