// The status panel (F3) and the help viewer (F1), and the framed box every panel, question
// and dialog stands on. Both panels give the screen back exactly as they found it and
// return with lastKey 0, so the command that opened them goes on.
#pragma once

#include <cstdint>
#include <string>

#include "core/editor.h"

namespace vorlay {

void ShowStatus(Editor& ed);
void ShowHelp(Editor& ed);
// A frame of `style` with its inside blanked, all in `attr`: the ground of every panel.
void DrawPanelBox(Editor& ed, int x1, int y1, int x2, int y2, std::uint16_t style,
                  std::uint8_t attr);
// Fixed notation rounded to `decimals`, no point for 0, left-padded to `width`.
std::string RealStr(double value, int width, int decimals);

}  // namespace vorlay
