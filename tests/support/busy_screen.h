// The busy screen that tests arrange before a tool or a panel draws over the design:
// every cell a letter, each differing from its four neighbours in character and in
// attribute, and no cell yellow on black (0Eh), the colour the tools draw their marks in.
// So a cell a tool missed, shifted, took from the wrong place or failed to put back shows.
#pragma once

#include <cstdint>

#include "cells/video.h"

namespace vorlay::test {

void FillBusyScreen(Video& video);
// The attribute of cell (x, y): the background follows the column (8 apart), the
// foreground the row (13 apart), so the corners of a frame seldom share one.
std::uint8_t BusyAttr(int x, int y);

}  // namespace vorlay::test
