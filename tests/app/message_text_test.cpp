// Outside text in messages: shown as it is where printable, escaped where a terminal would
// act on it.
#include "app/message_text.h"

#include <gtest/gtest.h>

namespace vorlay::test {
namespace {

TEST(Printable, EscapesEveryByteATerminalWouldActOn) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"bbs-2.ans", "bbs-2.ans"},
      {"né ü ░▒▓.scr", "né ü ░▒▓.scr"},
      {"\x1b[2J", "\\e[2J"},
      {"bell\a tab\t nl\n del\x7f", "bell\\x07 tab\\x09 nl\\x0a del\\x7f"},
      {"c1 \xc2\x9b" "31m", "c1 \\xc2\\x9b31m"},  // CSI as UTF-8 U+009B
      {"raw \x9b" "31m", "raw \\x9b31m"},
      {"cut \xe2\x96", "cut \\xe2\\x96"},
      {std::string("nul\0x", 5), "nul\\x00x"},
  };
  for (const auto& c : cases) EXPECT_EQ(Printable(c.text), c.shown) << c.shown;
}

}  // namespace
}  // namespace vorlay::test
