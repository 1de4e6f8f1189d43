// Finding and reading the font files of the font folders.
#include "fonts/font_list.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <tuple>
#include <utility>

#include "cells/index_order.h"
#include "fonts/font_file.h"
#include "os/directories.h"
#include "os/read_file.h"

namespace vorlay::fonts {

namespace {

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// plain char above 7Fh can be.
std::string Lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool IsFontFile(const DirectoryEntry& entry) {
  const std::size_t dot = entry.name.find_last_of('.');
  // A dot at position 0 makes a hidden file without an extension, so a file named just ".flf" is
  // passed over.
  if (!entry.regularFile || dot == std::string::npos || dot == 0) return false;
  const std::string extension = Lowered(entry.name.substr(dot));
  return extension == ".flf" || extension == ".tlf" || extension == ".tdf";
}

// The file's bytes, or nothing when it cannot be read or is too large to be a font.
std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& path, std::string& error) {
  InputBytes input = ReadInputFile(path, kMaxFontFileBytes);
  // Size is tested before ok(), so that an oversized file gets its own message whatever ok() says
  // of it.
  if (input.tooLarge) {
    error = "is too large to be a font";
    return std::nullopt;
  }
  if (!input.ok()) {
    error = "cannot be read";
    return std::nullopt;
  }
  // The move has to be written out: returning a member of a local would otherwise copy the bytes.
  return std::move(input.bytes);
}

// Each file leaves at least one entry: one per font when it can be used, else a single entry with
// a null font and the reason.
void AddFile(const std::string& path, std::vector<FontEntry>& entries) {
  std::string error;
  const std::optional<std::vector<std::uint8_t>> bytes = ReadBytes(path, error);
  const std::string_view fileName = BaseName(path);
  // ReadBytes gives only the end of a sentence, so this makes "the file cannot be read" out of it.
  FontFile file = bytes ? ReadFontFile(*bytes, fileName) : FontFile{{}, "the file " + error};
  if (file.fonts.empty()) {
    entries.push_back({FontNameOfFile(fileName), path, nullptr, std::move(file.error)});
    return;
  }
  for (std::unique_ptr<LetteringFont>& font : file.fonts) {
    // A TheDraw font without a name is known by its file.
    std::string name = font->Name().empty() ? FontNameOfFile(fileName) : font->Name();
    entries.push_back({std::move(name), path, std::move(font), {}});
  }
}

// Paths are built from the folder as it was spelt, not from its resolved form, and that spelling
// ends up in FontEntry::file.
std::vector<std::string> FontFilesIn(const std::string& folder) {
  std::vector<std::string> files;
  for (const DirectoryEntry& entry : ListDirectory(folder)) {
    if (IsFontFile(entry)) files.push_back(folder + "/" + entry.name);
  }
  return files;
}

// The entries from `first` on by name, case aside, then by file, then as the file has them.
void SortByName(std::vector<FontEntry>& entries, std::size_t first) {
  // `names` counts from 0 while `entries` counts from `first`, hence the `first +` wherever an
  // index is used on the entries.
  std::vector<std::string> names;
  for (std::size_t i = first; i < entries.size(); ++i) names.push_back(Lowered(entries[i].name));
  const std::vector<std::size_t> order = SortedIndices(names.size(), [&](std::size_t a, std::size_t b) {
    // The index as last key makes the order total: two fonts of one file with the same name keep
    // their order in the file.
    return std::tie(names[a], entries[first + a].file, a) < std::tie(names[b], entries[first + b].file, b);
  });
  // Entries own their fonts through unique_ptr and can only be moved, so they go out in sorted
  // order and then back over the same places. Entries before `first` are not touched.
  std::vector<FontEntry> sorted;
  for (const std::size_t i : order) sorted.push_back(std::move(entries[first + i]));
  std::move(sorted.begin(), sorted.end(), entries.begin() + static_cast<std::ptrdiff_t>(first));
}

}  // namespace

std::vector<std::string> FontFolders(const std::optional<std::string>& fontsOption, const char* xdgDataHome,
                                     const char* home) {
  std::vector<std::string> folders;
  if (fontsOption) folders.push_back(*fontsOption);
  // With "/data" the folder is "/data/vorlay/fonts" and `home` is not looked at. With a relative
  // "data" the branch below decides, and if `home` is null or empty too, no user folder is added.
  if (xdgDataHome && xdgDataHome[0] == '/') {
    folders.push_back(std::string(xdgDataHome) + "/vorlay/fonts");
  } else if (home && *home) {
    folders.push_back(std::string(home) + "/.local/share/vorlay/fonts");
  }
  folders.emplace_back("/usr/share/figlet");
  return folders;
}

std::vector<FontEntry> ListFonts(const std::vector<std::string>& folders) {
  std::vector<FontEntry> entries;
  std::vector<std::string> seen;
  for (const std::string& folder : folders) {
    // A missing folder adds nothing; one named twice, however it is spelt, is read once.
    const std::optional<std::string> real = RealPath(folder);
    if (!real || std::find(seen.begin(), seen.end(), *real) != seen.end()) continue;
    seen.push_back(*real);
    // Sorting starts at this folder's first entry, so folders keep the order they were given in
    // and names are ordered only within each.
    const std::size_t groupStart = entries.size();
    for (const std::string& file : FontFilesIn(folder)) AddFile(file, entries);
    SortByName(entries, groupStart);
  }
  return entries;
}

}  // namespace vorlay::fonts
