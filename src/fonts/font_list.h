// The fonts the lettering panel offers: every FIGlet, toilet and TheDraw font file of a
// list of folders, read and kept, folder by folder and each folder's fonts in name order.
// A file that cannot be read stays in the list, marked, so the user sees why it is missing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fonts/lettering_font.h"

namespace vorlay::fonts {

struct FontEntry {
  std::string name;  // the font's name, or the file's for an unreadable file (CP437 codes)
  std::string file;  // its path
  std::unique_ptr<const LetteringFont> font;  // null when the file cannot be used
  std::string error;                          // why not, then

  bool Readable() const { return font != nullptr; }
  // The name as listed: an unreadable file's ends in "(unreadable)".
  std::string Label() const { return Readable() ? name : name + " (unreadable)"; }
};

// The folders searched, in order: `fontsOption` (the --fonts folder) when given, then
// $XDG_DATA_HOME/vorlay/fonts (~/.local/share/vorlay/fonts when XDG_DATA_HOME is unset,
// empty or not absolute), then Debian's /usr/share/figlet. Null environment values are
// unset ones.
std::vector<std::string> FontFolders(const std::optional<std::string>& fontsOption, const char* xdgDataHome,
                                     const char* home);

// The fonts of the .flf, .tlf and .tdf files (any case) in `folders`; a folder that is
// missing or cannot be listed adds nothing, one named twice is read once.
std::vector<FontEntry> ListFonts(const std::vector<std::string>& folders);

}  // namespace vorlay::fonts
