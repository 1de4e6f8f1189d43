// A file the user opens from their disk: the page keeps it as it is (a screen file for Alt-R,
// text art for Alt-I, a lettering font for Alt-T), and ANSI, BIN, XBin and text are also
// converted to screen records under the same name with ".scr" for its extension, so that
// Alt-R reads them with no import and a store of them never lands in the original.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vorlay::web {

struct OpenedFile {
  std::string convertedName;  // the screen file converted from text art; empty when none
  std::string converted;      // its records
  std::string message;        // what the page tells the user
};

OpenedFile OpenForEditing(std::string_view name, std::span<const std::uint8_t> bytes);

}  // namespace vorlay::web
