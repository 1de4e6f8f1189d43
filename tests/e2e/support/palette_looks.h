// How a cell of the buffer shows on a terminal in each palette, as libvterm reports it:
// the code page 437 glyph in the colours and attributes of its style, an invisible cell
// as a blank in the terminal's own colours.
#pragma once

#include <cstdint>

#include "cells/cp437.h"
#include "terminal/terminal_style.h"
#include "support/vterm_screen.h"

namespace vorlay::e2e {

inline ScreenCell PaletteLook(std::uint8_t code, std::uint8_t attr, Palette palette) {
  const CellStyle style = StyleForAttr(attr, palette);
  ScreenCell cell;
  if (style.invisible) return cell;
  cell.ch = Cp437Glyph(code);
  cell.fg = style.fg;
  cell.bg = style.bg;
  cell.bold = style.bold;
  cell.blink = style.blink;
  cell.underline = style.underline;
  cell.reverse = style.reverse;
  return cell;
}

}  // namespace vorlay::e2e
