// Reading an import, writing an export.
#include "app/interchange_files.h"

#include <ctime>

#include "os/replace_file.h"

namespace vorlay {

// Refusals come in order: the size bound, the read's own error, then an unknown format, so the
// converter only ever gets input that was read without error. A `format` from the caller wins
// outright; name and bytes are consulted only without one.
formats::ImportResult ImportInput(const InputBytes& input, const std::string& name,
                                  std::optional<formats::Format> format) {
  if (input.tooLarge) {
    return formats::ImportError("is larger than the " + std::to_string(kMaxImportBytes >> 20) +
                                " MB an import reads");
  }
  if (!input.ok()) return formats::ImportError(input.error);
  if (!format) format = formats::ImportFormatFor(name, input.bytes);
  if (!format) {
    return formats::ImportError("is in no known format (" + FormatList(true, ".") + ")");
  }
  return formats::Import(*format, input.bytes);
}

formats::ExportResult ExportToFile(const std::string& path, formats::Format format,
                                   std::span<const formats::Record> records,
                                   const formats::ExportOptions& options) {
  formats::ExportResult result = formats::Export(format, records, options);
  // The target is touched only after a conversion without error, and a failed write reports
  // through the same `error`, so callers have one field to test.
  if (result.error.empty()) ReplaceFile(path, result.bytes, result.error);
  return result;
}

std::string FormatList(bool readableOnly, std::string_view prefix) {
  std::string list;
  for (const formats::FormatInfo& info : formats::AllFormats()) {
    if (readableOnly && !info.imports) continue;
    if (!list.empty()) list += ' ';
    list.append(prefix).append(info.name);
  }
  return list;
}

std::size_t ExtensionStart(std::string_view path) {
  // "out/bbs.ans" has its name at 4 and its dot at 7, so 7 is returned. In "a.b/c" the dot at 1
  // belongs to the directory, and the path's length, 5, is returned.
  const std::size_t nameStart = path.find_last_of('/') + 1;  // npos + 1 is 0
  const std::size_t dot = path.find_last_of('.');
  return dot != std::string_view::npos && dot > nameStart ? dot : path.size();
}

std::string TodayAsSauceDate() {
  const std::time_t now = std::time(nullptr);
  char date[16] = "";
  std::strftime(date, sizeof date, "%Y%m%d", std::localtime(&now));
  return date;
}

}  // namespace vorlay
