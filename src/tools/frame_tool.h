// The frame tool (F9), its live sizing loop, the style cycle and the style taken from the
// character chart, which block mode reuses.
#pragma once

#include "core/editor.h"

namespace vorlay {

void FrameTool(Editor& ed);
// Returns with lastKey still 13 (Enter) or 27 (Esc), for block mode to test.
void SizeFrame(Editor& ed);
// Returns with lastKey 0.
void CycleFrameStyle(Editor& ed);
// The character chart; a picked character becomes frameStyle and is disarmed.
void PickFrameStyle(Editor& ed);

}  // namespace vorlay
