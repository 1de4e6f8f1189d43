// What the command line and the editor's panels share when screens leave or enter Vorlay:
// the bound on an input, reading it as the format its name or bytes say, and an export
// written whole beside its target.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "formats/formats.h"
#include "os/read_file.h"

namespace vorlay {

// Enough for any input of the 1000 screens an import keeps, whatever its dialect spends.
inline constexpr std::size_t kMaxImportBytes = std::size_t{64} << 20;

// The screens of `input`, read as `format` or else as the name's extension or the bytes
// say; a failure is one error that reads after the name ("IN: <error>").
formats::ImportResult ImportInput(const InputBytes& input, const std::string& name,
                                  std::optional<formats::Format> format);

// The export of `records` written to `path` beside it and renamed over it; the error says
// why nothing was written. The callers first refuse a path that is their screen file
// (SameFile), each with a message of its own.
formats::ExportResult ExportToFile(const std::string& path, formats::Format format,
                                   std::span<const formats::Record> records,
                                   const formats::ExportOptions& options);

// The formats that read (or all of them) by name, each after `prefix`: with "." the list
// of extensions, ".ans .utf8ans .bin ...".
std::string FormatList(bool readableOnly, std::string_view prefix);

// Where the extension of the path's last name begins (its dot), or the path's length when
// it has none; a leading dot (".profile") starts no extension.
std::size_t ExtensionStart(std::string_view path);

// Today in local time, as SAUCE dates are written: "CCYYMMDD".
std::string TodayAsSauceDate();

}  // namespace vorlay
