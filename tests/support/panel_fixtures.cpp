// Panel fixtures for tests.
#include "support/panel_fixtures.h"

namespace vorlay::test {

namespace {
std::string Repeat(const std::string& piece, std::size_t count) {
  std::string out;
  for (std::size_t i = 0; i < count; ++i) out += piece;
  return out;
}
}  // namespace

std::string SingleFrame(const std::vector<std::string>& lines) {
  const std::size_t width = lines.empty() ? 0 : lines.front().size();
  std::string out = "┌" + Repeat("─", width) + "┐\n";
  for (const std::string& line : lines) out += "│" + line + "│\n";
  return out + "└" + Repeat("─", width) + "┘\n";
}

std::string AttrBlock(int columns, int rows, const std::string& attrHex) {
  return Repeat(Repeat(attrHex, static_cast<std::size_t>(columns)) + "\n", static_cast<std::size_t>(rows));
}

}  // namespace vorlay::test
