// The export conversion.
#include "app/export_command.h"

#include <optional>
#include <vector>

#include "app/interchange_files.h"
#include "app/record_selection.h"
#include "files/screen_store.h"
#include "os/file_identity.h"

namespace vorlay {

namespace {

using formats::Format;
using formats::Record;

// Text a terminal shows as it stands: the cells' codes go out as glyphs or numbers. The
// others carry cell bytes raw, which a terminal would take for control codes.
bool SafeOnTerminal(Format format) {
  return format == Format::kTerminalAnsi || format == Format::kText || format == Format::kHtml ||
         format == Format::kCSource;
}

// The names --separate gives: OUT with "-%n" before its extension.
std::string SeparateNames(const std::string& out) {
  const std::size_t at = ExtensionStart(out);
  return out.substr(0, at) + "-" + std::string(kNumberMark) + out.substr(at);
}

struct Loaded {
  std::vector<Record> records;
  int first = 0;
  int refused = kExitDone;
};

// The records `selection` names in `file`, or the exit code of the message that refused them.
Loaded LoadSelection(const std::string& file, RecordSelection selection, const InterchangeIo& io) {
  Loaded loaded;
  const dos::Result<std::int32_t> size = GetFileSize(file);
  if (size.error != dos::kOk) return Refused<Loaded>(io.Fail(file, DiskErrorText(size.error)));
  const std::int32_t count = size.value / kRecordBytes;
  if (selection.all) {
    if (count == 0) return Refused<Loaded>(io.Fail(file, "holds no whole screen"));
    if (count > kLastRecordNumber) {
      return Refused<Loaded>(io.Fail(file, "holds more screens than the " + std::to_string(kLastRecordNumber) +
                                            " that can be numbered"));
    }
    selection.first = 1;
    selection.last = count;
  } else if (selection.last > count) {
    return Refused<Loaded>(io.Fail(file, "has " + std::to_string(count) + " screen(s); there is no screen " +
                                          std::to_string(selection.last)));
  }
  ScreenImage image{};
  for (int n = selection.first; n <= selection.last; ++n) {
    const dos::Error error = LoadScreen(file, static_cast<std::uint16_t>(n), image);
    if (error != dos::kOk) return Refused<Loaded>(io.Fail(file, DiskErrorText(error)));
    loaded.records.push_back(image.bytes);
  }
  loaded.first = selection.first;
  return loaded;
}

// The export's warnings, each naming the screen's number in the screen file.
void Report(const InterchangeIo& io, std::string_view name, const formats::ExportResult& result, int first) {
  for (const formats::ExportWarning& warning : result.warnings) {
    io.Warn(name, "screen " + std::to_string(first + static_cast<int>(warning.record)) + ": " + warning.text);
  }
}

// One file holding `records`, the first of them screen `first` of the screen file.
int WriteFile(const std::string& path, const std::string& file, Format format, std::span<const Record> records,
              int first, formats::ExportOptions options, const InterchangeIo& io) {
  if (SameFile(path, file)) return io.Fail(path, "is the screen file the screens come from");
  options.name = path;
  const formats::ExportResult result = ExportToFile(path, format, records, options);
  if (!result.error.empty()) return io.Fail(path, result.error);
  Report(io, path, result, first);
  return kExitDone;
}

int WriteOutput(const std::string& file, Format format, const Loaded& loaded, formats::ExportOptions options,
                const InterchangeIo& io) {
  // A C array on standard output is named after the screen file.
  options.name = file;
  const formats::ExportResult result = formats::Export(format, loaded.records, options);
  std::string error = result.error;
  if (error.empty() && !io.writeOutput(result.bytes, error)) error = "cannot write: " + error;
  if (!error.empty()) return io.Fail(kStandardOutputName, error);
  Report(io, kStandardOutputName, result, loaded.first);
  return kExitDone;
}

std::optional<Format> ChosenFormat(const CommandLine& line, const std::string& pattern, bool toOutput) {
  if (!line.formatName.empty()) return formats::FormatNamed(line.formatName);
  if (toOutput) return std::nullopt;
  return formats::FormatForFileName(pattern);
}

// What the command line asks to write, and where; or the exit code of its usage message.
struct Plan {
  RecordSelection selection;
  std::string pattern;  // OUT, with "%n" where each screen's number goes
  Format format = Format::kAnsi;
  bool toOutput = false;
  int refused = kExitDone;
};

Plan PlanExport(const CommandLine& line, const InterchangeIo& io) {
  if (line.params.size() != 2) return Refused<Plan>(io.Usage("--export OUT needs a screen file FILE and N"));
  Plan plan;
  const std::optional<RecordSelection> selection = ParseRecordSelection(line.params[1]);
  if (!selection) {
    return Refused<Plan>(io.Usage("N is a screen number from 1 to " + std::to_string(kLastRecordNumber) +
                            ", all, or a range A-B, not \"" + line.params[1] + "\""));
  }
  plan.selection = *selection;
  const std::string& out = line.transferPath;
  plan.toOutput = out == "-";
  if (plan.toOutput && line.separate) return Refused<Plan>(io.Usage("--separate writes files, which - is not"));
  plan.pattern = line.separate && !HasNumberMark(out) ? SeparateNames(out) : out;
  const std::optional<Format> format = ChosenFormat(line, plan.pattern, plan.toOutput);
  if (!format && !line.formatName.empty()) {
    return Refused<Plan>(
        io.Usage("--format " + line.formatName + " names no format (" + FormatList(false, "") + ")"));
  }
  if (!format && plan.toOutput) return Refused<Plan>(io.Usage("standard output needs --format NAME"));
  if (!format) {
    return Refused<Plan>(io.Usage(plan.pattern + ": its extension names no format; give --format NAME"));
  }
  plan.format = *format;
  if (plan.toOutput && io.outputIsTerminal && !SafeOnTerminal(plan.format)) {
    return Refused<Plan>(io.Usage("standard output is a terminal, which is not sent " +
                            std::string(formats::InfoOf(plan.format).name) +
                            " bytes: redirect it, or use --format utf8ans"));
  }
  return plan;
}

// One file a screen, each named by its number zero-padded to the widest.
int WriteEach(const Plan& plan, const std::string& file, const Loaded& loaded,
              const formats::ExportOptions& options, const InterchangeIo& io) {
  const int width = DigitsOf(loaded.first + static_cast<int>(loaded.records.size()) - 1);
  for (std::size_t i = 0; i < loaded.records.size(); ++i) {
    const int n = loaded.first + static_cast<int>(i);
    const int code = WriteFile(NumberedName(plan.pattern, n, width), file, plan.format,
                               std::span(&loaded.records[i], 1), n, options, io);
    if (code != kExitDone) return code;
  }
  return kExitDone;
}

}  // namespace

int ExportCommand(const CommandLine& line, const InterchangeIo& io) {
  const Plan plan = PlanExport(line, io);
  if (plan.refused != kExitDone) return plan.refused;
  const std::string& file = line.params[0];
  const Loaded loaded = LoadSelection(file, plan.selection, io);
  if (loaded.refused != kExitDone) return loaded.refused;
  formats::ExportOptions options = line.render;
  options.date = io.date;
  if (plan.toOutput) return WriteOutput(file, plan.format, loaded, options, io);
  if (HasNumberMark(plan.pattern)) return WriteEach(plan, file, loaded, options, io);
  return WriteFile(plan.pattern, file, plan.format, loaded.records, loaded.first, options, io);
}

}  // namespace vorlay
