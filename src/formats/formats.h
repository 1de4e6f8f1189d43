// The interchange formats by name: which format a file name or its bytes mean, and export
// and import through one door. Every format holds several screens: stacked as one tall
// picture (ANSI, terminal ANSI, BIN, XBin, text, PNG), one page (HTML) or one array (C).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/export_options.h"
#include "formats/import_result.h"
#include "formats/record.h"

namespace vorlay::formats {

enum class Format { kAnsi, kTerminalAnsi, kBin, kXBin, kPng, kHtml, kText, kCSource };

struct FormatInfo {
  Format format;
  std::string_view name;        // as --format takes it, and the usual extension
  std::string_view extensions;  // every extension that means it, space-separated
  bool imports;
};

std::span<const FormatInfo> AllFormats();
const FormatInfo& InfoOf(Format format);

std::optional<Format> FormatNamed(std::string_view name);
// By the file name's extension, in any case.
std::optional<Format> FormatForFileName(std::string_view fileName);
// By what the bytes say of themselves: the XBin magic, or a SAUCE record's data type.
std::optional<Format> SniffFormat(std::span<const std::uint8_t> bytes);
// For an import: the extension if it names a format that imports, otherwise the bytes.
std::optional<Format> ImportFormatFor(std::string_view fileName, std::span<const std::uint8_t> bytes);

struct ExportWarning {
  std::size_t record;  // index into the exported records
  std::string text;    // one line that fits a panel's row (78 columns)
};

struct ExportResult {
  std::string bytes;
  std::vector<ExportWarning> warnings;  // what the format could not carry exactly
  std::string error;                    // why nothing was written: no records, or too many
};

ExportResult Export(Format format, std::span<const Record> records, const ExportOptions& options);
// A format that does not import gives an error.
ImportResult Import(Format format, std::span<const std::uint8_t> bytes);

}  // namespace vorlay::formats
