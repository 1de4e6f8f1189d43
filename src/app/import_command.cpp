// The import conversion.
#include "app/import_command.h"

#include <optional>
#include <vector>

#include "app/interchange_files.h"
#include "app/record_selection.h"
#include "files/screen_store.h"

namespace vorlay {

int ImportCommand(const CommandLine& line, const InterchangeIo& io) {
  if (line.params.size() != 2) return io.Usage("--import IN needs a screen file FILE and a screen number N");
  const std::string& file = line.params[0];
  const std::optional<RecordSelection> selection = ParseRecordSelection(line.params[1]);
  if (!selection || !selection->Single()) {
    return io.Usage("--import takes one screen number N from 1 to " + std::to_string(kLastRecordNumber) +
                    ", not \"" + line.params[1] + "\"");
  }
  std::optional<formats::Format> format;
  if (!line.formatName.empty()) {
    format = formats::FormatNamed(line.formatName);
    if (!format || !formats::InfoOf(*format).imports) {
      return io.Usage("--format " + line.formatName + " names no format that reads (" + FormatList(true, "") + ")");
    }
  }
  const int n = selection->first;
  const RecordCheck check = CheckRecordNumber(file, static_cast<std::int16_t>(n), RecordUse::kStore);
  if (check.fit == RecordFit::kPastEnd) {
    return io.Fail(file, "has " + std::to_string(check.count) + " screen(s); an import starts at screen " +
                             std::to_string(check.count + 1) + " at the latest");
  }

  const bool fromInput = line.transferPath == "-";
  const std::string inName = fromInput ? std::string(kStandardInputName) : line.transferPath;
  const InputBytes input = fromInput ? io.readInput(kMaxImportBytes) : ReadInputFile(inName, kMaxImportBytes);
  const formats::ImportResult imported = ImportInput(input, fromInput ? "" : inName, format);
  if (!imported.ok()) return io.Fail(inName, imported.error);
  for (const std::string& note : imported.notes) io.Warn(inName, note);
  const int last = n + static_cast<int>(imported.records.size()) - 1;
  if (last > kLastRecordNumber) {
    return io.Fail(inName, "holds " + std::to_string(imported.records.size()) + " screens, which from screen " +
                               std::to_string(n) + " run past screen " + std::to_string(kLastRecordNumber));
  }

  std::vector<std::uint8_t> records;
  records.reserve(imported.records.size() * formats::kRecordBytes);
  for (const formats::Record& record : imported.records) records.insert(records.end(), record.begin(), record.end());
  const dos::Error error = StoreRecords(file, static_cast<std::uint16_t>(n), records);
  if (error != dos::kOk) return io.Fail(file, DiskErrorText(error));
  return kExitDone;
}

}  // namespace vorlay
