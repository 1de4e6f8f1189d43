// Panel fixtures for tests.
#include "support/panel_fixtures.h"

#include "support/snapshot.h"

namespace vorlay::test {

// Builds the expected text of framed panels and attribute blocks, where the first line's size in
// bytes sets the width of both borders.
std::string SingleFrame(const std::vector<std::string>& lines) {
  const int width = lines.empty() ? 0 : static_cast<int>(lines.front().size());
  std::string out = "┌" + Repeat("─", width) + "┐\n";
  for (const std::string& line : lines) out += "│" + line + "│\n";
  return out + "└" + Repeat("─", width) + "┘\n";
}

// AttrBlock(2, 2, "1E") gives "1E1E\n1E1E\n".
std::string AttrBlock(int columns, int rows, const std::string& attrHex) {
  return Repeat(Repeat(attrHex, columns) + "\n", rows);
}

}  // namespace vorlay::test
