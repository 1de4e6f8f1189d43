// Names and texts from outside (file names, option values) as a message shows them on a
// terminal: printable UTF-8 as it is, every control byte and every byte that is not part of
// printable UTF-8 escaped ("\e", "\x9b"), so a message can never act on the terminal.
#pragma once

#include <string>
#include <string_view>

namespace vorlay {

std::string Printable(std::string_view text);

}  // namespace vorlay
