// Finding and reading the font files of the font folders.
#include "fonts/font_list.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include "fonts/font_file.h"
#include "os/directories.h"
#include "os/read_file.h"

namespace vorlay::fonts {

namespace {

std::string Lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool IsFontFile(const DirectoryEntry& entry) {
  const std::size_t dot = entry.name.find_last_of('.');
  if (!entry.regularFile || dot == std::string::npos || dot == 0) return false;
  const std::string extension = Lowered(entry.name.substr(dot));
  return extension == ".flf" || extension == ".tlf" || extension == ".tdf";
}

// The file's bytes, or nothing when it cannot be read or is too large to be a font.
std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& path, std::string& error) {
  InputBytes input = ReadInputFile(path, kMaxFontFileBytes);
  if (input.tooLarge) {
    error = "is too large to be a font";
    return std::nullopt;
  }
  if (!input.ok()) {
    error = "cannot be read";
    return std::nullopt;
  }
  return std::move(input.bytes);
}

void AddFile(const std::string& path, std::vector<FontEntry>& entries) {
  std::string error;
  const std::optional<std::vector<std::uint8_t>> bytes = ReadBytes(path, error);
  const std::string_view fileName = BaseName(path);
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

std::vector<std::string> FontFilesIn(const std::string& folder) {
  std::vector<std::string> files;
  for (const DirectoryEntry& entry : ListDirectory(folder)) {
    if (IsFontFile(entry)) files.push_back(folder + "/" + entry.name);
  }
  return files;
}

bool NameOrder(const FontEntry& a, const FontEntry& b) {
  const std::string left = Lowered(a.name);
  const std::string right = Lowered(b.name);
  if (left != right) return left < right;
  return a.file < b.file;
}

}  // namespace

std::vector<std::string> FontFolders(const std::optional<std::string>& fontsOption, const char* xdgDataHome,
                                     const char* home) {
  std::vector<std::string> folders;
  if (fontsOption) folders.push_back(*fontsOption);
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
    const std::size_t groupStart = entries.size();
    for (const std::string& file : FontFilesIn(folder)) AddFile(file, entries);
    std::stable_sort(entries.begin() + static_cast<std::ptrdiff_t>(groupStart), entries.end(), NameOrder);
  }
  return entries;
}

}  // namespace vorlay::fonts
