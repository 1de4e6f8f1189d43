// How a cell of the buffer shows on a terminal in each palette, as libvterm reports it:
// the code page 437 glyph in the colours and attributes of its style, an invisible cell
// as a blank in the terminal's own colours. The 16 colour slots are themselves on a
// terminal of 16 or 8 colours, the VGA's colours where it has direct colour, and the fixed
// entries nearest them where it has 256.
#pragma once

#include <cstdint>

#include "cells/cp437.h"
#include "cells/vga_palette.h"
#include "support/vterm_screen.h"
#include "terminal/palette_colours.h"
#include "terminal/terminal_style.h"

namespace vorlay::e2e {

inline int SlotColour(int slot, Palette palette) {
  if (slot < 0 || (palette != Palette::kVga && palette != Palette::k256)) return slot;
  const Rgb& vga = kVgaPalette[static_cast<std::size_t>(TerminalColour(slot))];
  return palette == Palette::kVga ? DirectColour(vga.r, vga.g, vga.b) : NearestFixedColour(vga);
}

inline ScreenCell PaletteLook(std::uint8_t code, std::uint8_t attr, Palette palette, bool ice = false) {
  const CellStyle style = StyleForAttr(attr, palette, ice);
  ScreenCell cell;
  if (style.invisible) return cell;
  cell.ch = Cp437Glyph(code);
  cell.fg = SlotColour(style.fg, palette);
  cell.bg = SlotColour(style.bg, palette);
  cell.bold = style.bold;
  cell.blink = style.blink;
  cell.underline = style.underline;
  cell.reverse = style.reverse;
  return cell;
}

}  // namespace vorlay::e2e
