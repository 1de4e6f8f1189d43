// A file the user opens from their disk, as a working file the editor can read with Alt-R:
// a screen file as it is; ANSI, BIN, XBin and text converted to screen records, under the
// same name with ".scr" for its extension (the page keeps the original beside it, for
// Alt-I), so that reading it takes no import and a store of it never lands in the original.
// A lettering font stays as it is too, for Alt-T.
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
