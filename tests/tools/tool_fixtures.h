// Expected screens for the frame and block tool tests: frames drawn from the glyph table
// of the four line styles, as a tool should leave them.
#pragma once

#include <cstdint>
#include <string>

#include "platform/video.h"

namespace vorlay::test {

// The outline of (x1,y1)-(x2,y2) as the frame of `style` in `attr`: styles 1-4 are the
// line styles, any other value is drawn as that character on every side.
void PaintFrame(Video& video, int x1, int y1, int x2, int y2, std::uint8_t style,
                std::uint8_t attr);

// Text and attribute snapshots of the whole screen, for one comparison with a readable diff.
std::string Screen(const Video& video);

}  // namespace vorlay::test
