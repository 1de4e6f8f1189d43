// Finding and reading the font files of the font folders.
#include "fonts/font_list.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <system_error>
#include <utility>

#include "fonts/font_file.h"

namespace vorlay::fonts {

namespace fs = std::filesystem;

namespace {

std::string Lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool IsFontFile(const fs::directory_entry& entry) {
  std::error_code ec;
  if (!entry.is_regular_file(ec)) return false;
  const std::string extension = Lowered(entry.path().extension().string());
  return extension == ".flf" || extension == ".tlf" || extension == ".tdf";
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// The file's bytes, or nothing when it cannot be read or is too large to be a font. Read
// through stdio: file streams would bring the locale machinery into the browser build.
std::optional<std::vector<std::uint8_t>> ReadBytes(const fs::path& path, std::string& error) {
  const std::unique_ptr<std::FILE, FileCloser> in(std::fopen(path.c_str(), "rb"));
  if (!in) {
    error = "cannot be opened";
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  std::vector<std::uint8_t> piece(64 * 1024);
  for (std::size_t got; (got = std::fread(piece.data(), 1, piece.size(), in.get())) > 0;) {
    bytes.insert(bytes.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(got));
    if (bytes.size() > kMaxFontFileBytes) {
      error = "is too large to be a font";
      return std::nullopt;
    }
  }
  if (std::ferror(in.get()) != 0) {
    error = "cannot be read";
    return std::nullopt;
  }
  return bytes;
}

void AddFile(const fs::path& path, std::vector<FontEntry>& entries) {
  std::string error;
  const std::optional<std::vector<std::uint8_t>> bytes = ReadBytes(path, error);
  FontFile file = bytes ? ReadFontFile(*bytes, path.filename().string()) : FontFile{{}, "the file " + error};
  if (file.fonts.empty()) {
    entries.push_back({FontNameOfFile(path.filename().string()), path, nullptr, std::move(file.error)});
    return;
  }
  for (std::unique_ptr<LetteringFont>& font : file.fonts) {
    // A TheDraw font without a name is known by its file.
    std::string name = font->Name().empty() ? FontNameOfFile(path.filename().string()) : font->Name();
    entries.push_back({std::move(name), path, std::move(font), {}});
  }
}

std::vector<fs::path> FontFilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (IsFontFile(*it)) files.push_back(it->path());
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

std::vector<fs::path> FontFolders(const std::optional<fs::path>& fontsOption, const char* xdgDataHome,
                                  const char* home) {
  std::vector<fs::path> folders;
  if (fontsOption) folders.push_back(*fontsOption);
  if (xdgDataHome && fs::path(xdgDataHome).is_absolute()) {
    folders.push_back(fs::path(xdgDataHome) / "vorlay" / "fonts");
  } else if (home && *home) {
    folders.push_back(fs::path(home) / ".local" / "share" / "vorlay" / "fonts");
  }
  folders.emplace_back("/usr/share/figlet");
  return folders;
}

std::vector<FontEntry> ListFonts(const std::vector<fs::path>& folders) {
  std::vector<FontEntry> entries;
  std::vector<fs::path> seen;
  for (const fs::path& folder : folders) {
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(folder, ec);
    if (ec || std::find(seen.begin(), seen.end(), real) != seen.end()) continue;
    seen.push_back(real);
    const std::size_t groupStart = entries.size();
    for (const fs::path& file : FontFilesIn(folder)) AddFile(file, entries);
    std::stable_sort(entries.begin() + static_cast<std::ptrdiff_t>(groupStart), entries.end(), NameOrder);
  }
  return entries;
}

}  // namespace vorlay::fonts
