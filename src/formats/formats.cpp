// The table of formats and the dispatch to each.
#include "formats/formats.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "formats/ansi_export.h"
#include "formats/ansi_import.h"
#include "formats/bin.h"
#include "formats/c_source_export.h"
#include "formats/html_export.h"
#include "formats/png_export.h"
#include "formats/sauce.h"
#include "formats/terminal_ansi_export.h"
#include "formats/text.h"
#include "formats/xbin.h"

namespace vorlay::formats {

namespace {

// A build without zlib (the browser's) has no PNG encoder, and says so when asked for one.
#ifdef VORLAY_NO_PNG_ENCODER
constexpr bool kWritesPng = false;
#else
// Resolves names, extensions and file contents to a format, and routes export and import to that
// format's own functions. One table drives the lookups and says which formats can be read back,
// while two switches make the calls. Export settles its refusals before it dispatches, so the
// format functions receive at least one record. Import runs the format's reader first and
// afterwards fills in the meaning of attribute bit 7 from SAUCE if the reader left it open.
constexpr bool kWritesPng = true;
#endif

// Needs an entry for each enumerator, since InfoOf relies on finding one. Names and extensions
// must be in lower case, because lookups lower their input before comparing. Where two entries
// share a word, the earlier one wins.
constexpr std::array<FormatInfo, 8> kFormats = {{
    {Format::kAnsi, "ans", "ans", true},
    {Format::kTerminalAnsi, "utf8ans", "utf8ans", true},
    {Format::kBin, "bin", "bin", true},
    {Format::kXBin, "xb", "xb xbin", true},
    {Format::kPng, "png", "png", false},
    {Format::kHtml, "html", "html htm", false},
    {Format::kText, "txt", "txt", true},
    {Format::kCSource, "c", "c h", false},
}};

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The lambda takes an unsigned char because tolower is undefined for negative values other than
  // EOF.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// Compares whole words, so "x" does not match "xb xbin". For "xbin" the first pass compares "xb",
// drops three characters and then compares the rest. An empty word matches none of the table's
// lists.
bool ListHas(std::string_view list, std::string_view word) {
  while (!list.empty()) {
    const std::size_t space = list.find(' ');
    if (list.substr(0, space) == word) return true;
    if (space == std::string_view::npos) break;
    list.remove_prefix(space + 1);
  }
  return false;
}

std::vector<ExportWarning> AnsiWarnings(std::span<const Record> records) {
  std::vector<ExportWarning> warnings;
  // The index is kept with each warning because records without such cells add none, so a
  // warning's position in the list is not its record's.
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::size_t cells = CellsAnsiCannotCarry(records[i]);
    if (cells == 0) continue;
    // Short enough for one row of a panel, whatever the count.
    warnings.push_back({i, std::to_string(cells) +
                               " cells hold codes ANSI lacks (0 7 8 9 10 13 26 27): written as look-alikes"});
  }
  return warnings;
}

std::string ExportBytes(Format format, std::span<const Record> records, const ExportOptions& options) {
  switch (format) {
    case Format::kAnsi:
      return ExportAnsi(records, options);
    case Format::kTerminalAnsi:
      return ExportTerminalAnsi(records, options);
    case Format::kBin:
      return ExportBin(records, options);
    case Format::kXBin:
      return ExportXBin(records, options);
    case Format::kPng:
      // The call is discarded at compile time when PNG is off, so such a build links without a
      // definition of ExportPng.
      if constexpr (kWritesPng) return ExportPng(records, options);
      break;
    case Format::kHtml:
      return ExportHtml(records, options);
    case Format::kText:
      return ExportText(records, options);
    case Format::kCSource:
      return ExportCSource(records, options);
  }
  // Reached for PNG in a build without the encoder, a case that Export refuses before it gets
  // here.
  return {};
}

}  // namespace

std::span<const FormatInfo> AllFormats() { return kFormats; }

const FormatInfo& InfoOf(Format format) {
  // The result of the search is dereferenced unchecked, which holds as long as the table covers
  // the whole enum.
  return *std::find_if(kFormats.begin(), kFormats.end(), [&](const FormatInfo& f) { return f.format == format; });
}

std::optional<Format> FormatNamed(std::string_view name) {
  const std::string lower = Lower(name);
  for (const FormatInfo& info : kFormats) {
    // Extensions count as names too: "HTM" finds HTML and "h" finds the C source.
    if (info.name == lower || ListHas(info.extensions, lower)) return info.format;
  }
  return std::nullopt;
}

std::optional<Format> FormatForFileName(std::string_view fileName) {
  const std::size_t slash = fileName.find_last_of('/');
  if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
  const std::size_t dot = fileName.find_last_of('.');
  // The directory is already gone, so a dot in "dir.d/file" does not count. A leading dot marks a
  // hidden file rather than an extension: ".ans" names no format. "file." gets past this test with
  // an empty extension, which then matches nothing.
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  const std::string extension = Lower(fileName.substr(dot + 1));
  for (const FormatInfo& info : kFormats) {
    if (ListHas(info.extensions, extension)) return info.format;
  }
  return std::nullopt;
}

std::optional<Format> SniffFormat(std::span<const std::uint8_t> bytes) {
  // Tried before SAUCE, so bytes with the magic are taken as XBin whatever data type their trailer
  // gives.
  if (HasXBinMagic(bytes)) return Format::kXBin;
  const std::optional<Sauce> sauce = SplitSauce(bytes).sauce;
  if (!sauce) return std::nullopt;
  switch (sauce->dataType) {
    case kSauceCharacter:
      if (sauce->fileType == 0) return Format::kText;
      if (sauce->fileType == kSauceAnsiFile || sauce->fileType == 2) return Format::kAnsi;  // 2: ANSiMation
      return std::nullopt;
    case kSauceBinaryText:
      return Format::kBin;
    case kSauceXBin:
      return Format::kXBin;
    default:
      return std::nullopt;
  }
}

std::optional<Format> ImportFormatFor(std::string_view fileName, std::span<const std::uint8_t> bytes) {
  const std::optional<Format> named = FormatForFileName(fileName);
  // A known extension that cannot be imported does not end the search: for "a.png" the bytes
  // decide, and they may still show an XBin.
  if (named && InfoOf(*named).imports) return named;
  return SniffFormat(bytes);
}

ExportResult Export(Format format, std::span<const Record> records, const ExportOptions& options) {
  ExportResult result;
  // The empty case must be refused before dispatch, since the C export takes the first record
  // without checking. Each refusal leaves the bytes empty and sets only the error.
  if (records.empty()) {
    result.error = "there are no screens to write";
  } else if (format == Format::kPng && !kWritesPng) {
    result.error = "this build writes no PNG pictures: it was built without zlib";
  } else if (format == Format::kXBin && records.size() > kMaxXBinRecords) {
    result.error = "an XBin holds at most " + std::to_string(kMaxXBinRecords) + " screens";
  } else {
    result.bytes = ExportBytes(format, records, options);
    if (format == Format::kAnsi) result.warnings = AnsiWarnings(records);
  }
  return result;
}

namespace {

ImportResult ImportAs(Format format, std::span<const std::uint8_t> bytes) {
  switch (format) {
    case Format::kAnsi:
      return ImportAnsi(bytes);
    case Format::kTerminalAnsi:
      return ImportTerminalAnsi(bytes);
    case Format::kBin:
      return ImportBin(bytes);
    case Format::kXBin:
      return ImportXBin(bytes);
    case Format::kText:
      return ImportText(bytes);
    case Format::kPng:
    case Format::kHtml:
    case Format::kCSource:
      break;
  }
  // The formats that can only be written break out of the switch to this shared error, which names
  // them from the table.
  return ImportError("is a " + std::string(InfoOf(format).name) + " file, which can only be written");
}

}  // namespace

ImportResult Import(Format format, std::span<const std::uint8_t> bytes) {
  ImportResult result = ImportAs(format, bytes);
  // XBin's header says it for itself; any other file through its SAUCE, if it has one.
  if (!result.ok() || result.ice) return result;
  // A SAUCE record with the flag clear sets false, meaning blink; without a record the value stays
  // unset, so the caller can tell the two apart.
  if (const std::optional<Sauce> sauce = SplitSauce(bytes).sauce) result.ice = (sauce->tFlags & kSauceIceFlag) != 0;
  return result;
}

}  // namespace vorlay::formats
