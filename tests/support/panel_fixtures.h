// Expected panels for commands that cover the screen: the text of a single-line frame
// and a block of one attribute.
#pragma once

#include <string>
#include <vector>

#include "cells/video.h"

namespace vorlay::test {

// A single-line frame around `lines` (all as wide as the interior), as TextRegion shows it.
std::string SingleFrame(const std::vector<std::string>& lines);
// `rows` lines of `columns` cells in one attribute, as AttrRegion shows them.
std::string AttrBlock(int columns, int rows, const std::string& attrHex);

}  // namespace vorlay::test
