// Text from outside (an argument, an environment variable) inside a message on the
// terminal: characters the locale can print stay, every other byte is shown escaped, so
// that no control sequence reaches the terminal through a message.
#pragma once

#include <string>
#include <string_view>

namespace vorlay {

// ESC shows as \e, any other byte that is not part of a printable character as \xNN.
std::string PrintableText(std::string_view text);

}  // namespace vorlay
