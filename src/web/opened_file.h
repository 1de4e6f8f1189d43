// A file the user opens from their disk, made a working file the editor can read with
// Alt-R: a screen file as it is; ANSI, BIN, XBin and text converted to screen records,
// under the same name with ".scr" for its extension, so that a store never writes screen
// records over the user's original.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vorlay::web {

struct OpenedFile {
  std::string fileName;  // the working file to write; empty when the file cannot be used
  std::string bytes;     // what it holds
  std::string message;   // what the page tells the user
};

OpenedFile OpenForEditing(std::string_view name, std::span<const std::uint8_t> bytes);

}  // namespace vorlay::web
