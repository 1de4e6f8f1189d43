// Fixtures for commands that cover the screen and must give it back: a busy screen on
// which any missed or shifted cell shows, and the text of a single-line frame.
#pragma once

#include <string>
#include <vector>

#include "platform/video.h"

namespace vorlay::test {

// Every cell differs from its neighbours in character and in attribute.
void FillBusyScreen(Video& video);
// A single-line frame around `lines` (all as wide as the interior), as TextRegion shows it.
std::string SingleFrame(const std::vector<std::string>& lines);
// `rows` lines of `columns` cells in one attribute, as AttrRegion shows them.
std::string AttrBlock(int columns, int rows, const std::string& attrHex);

}  // namespace vorlay::test
