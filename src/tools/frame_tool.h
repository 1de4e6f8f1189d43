// The frame tool (F9), its live sizing loop, the style cycle and the style taken from the
// character chart, which block mode reuses.
#pragma once

#include <cstdint>

#include "core/editor.h"

namespace vorlay {

// A frame's top-left corner and its extent: it runs to (x1 + spanX, y1 + spanY).
struct FrameGeometry {
  int x1, y1, spanX, spanY;
};

// The frame of `style` on the outline of `frame`, in `attr`.
void DrawFrameOutline(Editor& ed, const FrameGeometry& frame, std::uint16_t style,
                      std::uint8_t attr);

Key FrameTool(Editor& ed);
// Sizes `frame` live over the design kept in backupImage until Enter (the frame stays) or
// Esc (the design comes back), and returns that key for block mode to test.
Key SizeFrame(Editor& ed, FrameGeometry& frame);
// Steps frameStyle with Up and Down, redrawing `frame`, until Enter or Esc (the style as
// it was), which it returns.
Key CycleFrameStyle(Editor& ed, const FrameGeometry& frame);
// The character chart; a picked character becomes frameStyle and is disarmed.
void PickFrameStyle(Editor& ed);

}  // namespace vorlay
