// A screen full of distinct cells for tests of tools that draw over the design: the
// neighbouring cells differ and none is yellow on black (0Eh), so a cell that shows the
// old design is told apart from one the tool drew or one taken from the wrong place.
#pragma once

#include <cstdint>

#include "platform/video.h"

namespace vorlay::test {

void PaintPattern(Video& video);
void PutCell(Video& video, int x, int y, std::uint8_t ch, std::uint8_t attr);

}  // namespace vorlay::test
