// The status panel (F3) and the help viewer (F1), and what every panel, question and
// dialog stands on: the framed box, a message held until a key, and the two panels the
// tools open from inside. Both panels give the screen back exactly as they found it and
// return the key that closed them, so the command that opened them goes on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/editor.h"
#include "os/dos_files.h"

namespace vorlay {

Key ShowStatus(Editor& ed);
Key ShowHelp(Editor& ed);
// F1 opens the help viewer and F3 the status panel, inside any tool that offers them; true
// when `scanCode` was one of the two.
bool OpenToolPanel(Editor& ed, std::uint8_t scanCode);
// The same from a tool's own panel, which keeps the screen under it in panelImage as the
// help viewer and the status panel do. That panel is lifted off first: they then save and
// restore that very screen, and panelImage still holds it afterwards. True when `scanCode`
// opened one, and then the caller draws its panel again.
bool OpenToolPanelOverPanel(Editor& ed, std::uint8_t scanCode);
// A frame of `style` with its inside blanked, all in `attr`: the ground of every panel, and
// the panel of the current mode, outside which a pointer press is Esc.
void DrawPanelBox(Editor& ed, int x1, int y1, int x2, int y2, std::uint16_t style,
                  std::uint8_t attr);
// `message` at (x, y) in `attr`, then the key that dismisses it ("press any key").
Key MessageUntilKey(Editor& ed, std::string_view message, int x, int y, std::uint8_t attr);
// A panel's message in its attribute.
struct PanelMessage {
  std::string text;
  std::uint8_t attr;
};
// What a failed store of record n says: that another program appended that record first
// (the file is as the other program left it), or the disk error.
PanelMessage StoreFailure(dos::Error error, std::int16_t n);
// Fixed notation rounded to `decimals`, no point for 0, left-padded to `width`.
std::string RealStr(double value, int width, int decimals);

}  // namespace vorlay
