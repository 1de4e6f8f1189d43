// Lettering mode (Alt-T). Each change lays the typed lines out again and draws them over
// the screen as it was when the typing began (backupImage): FIGlet letters smush into the
// one before, so a letter added or taken off may change its neighbour too. The console
// cursor stands where the next letter would begin.
#include "tools/lettering.h"

#include <algorithm>

#include "cells/cp437.h"
#include "core/panels.h"
#include "fonts/font_list.h"
#include "tools/font_panel.h"
#include "tools/letter_cells.h"

namespace vorlay {

namespace {

int LineWidth(const Lettering& lettering, const std::u32string& line) {
  return lettering.font->Render(line, lettering.ink).Width();
}

int LineTop(const Lettering& lettering, std::size_t line) {
  return lettering.y + static_cast<int>(line) * lettering.font->Height();
}

void ShowLettering(Editor& ed, const Lettering& lettering) {
  ed.screen.RestoreScreen(ed.state.backupImage());
  int width = 0;
  for (std::size_t line = 0; line < lettering.lines.size(); ++line) {
    const fonts::CellGrid grid = lettering.font->Render(lettering.lines[line], lettering.ink);
    PutLetterCells(ed, grid, lettering.x, LineTop(lettering, line), kWholeScreen);
    width = grid.Width();
  }
  ed.console.PlaceCursor(std::min(lettering.x + width, kScreenColumns),
                         LineTop(lettering, lettering.lines.size() - 1));
}

void HandleLetteringKey(Editor& ed, Lettering& lettering, Key key) {
  if (key.IsExtended()) {
    OpenToolPanel(ed, key.Code());
  } else if (key == key::kBackspace) {
    LetteringBackspace(ed, lettering);
  } else if (key.Code() >= code::kSpace) {
    TypeLetter(ed, lettering, key.Code());
  }
}

}  // namespace

Key LetteringMode(Editor& ed) {
  const ModeScope scope(ed.state.mode, mode::kLettering);
  const std::vector<fonts::FontEntry> fonts = fonts::ListFonts(ed.fonts.folders);
  std::size_t taken = 0;
  if (PickFont(ed, fonts, taken) == key::kEsc) return key::kEsc;
  Lettering lettering = BeginLettering(ed, *fonts[taken].font,
                                       fonts::Ink{ed.state.currentAttr, ed.state.lettering.outlineStyle});
  Key key;
  for (;;) {
    key = WaitKey(ed);
    if (IsEnterOrEsc(key)) break;
    HandleLetteringKey(ed, lettering, key);
  }
  if (key == key::kEsc) {
    ed.screen.RestoreScreen(ed.state.backupImage());
    ed.console.PlaceCursor(lettering.x, lettering.y);
  }
  return key;
}

Lettering BeginLettering(Editor& ed, const fonts::LetteringFont& font, const fonts::Ink& ink) {
  ed.screen.SaveScreen(ed.state.backupImage());
  return Lettering{&font, ink, ed.console.CursorX(), ed.console.CursorY(), {std::u32string()}};
}

void TypeLetter(Editor& ed, Lettering& lettering, std::uint8_t code) {
  const char32_t letter = Cp437Glyph(code);
  std::u32string& line = lettering.lines.back();
  const int width = LineWidth(lettering, line + letter);
  // The font has no letter for it: the line would come out as it is.
  if (width == LineWidth(lettering, line)) return;
  if (line.empty() || lettering.x - 1 + width <= kScreenColumns) {
    line += letter;
  } else if (LineTop(lettering, lettering.lines.size()) <= kScreenRows) {
    lettering.lines.emplace_back(1, letter);
  } else {
    return;
  }
  ShowLettering(ed, lettering);
}

void LetteringBackspace(Editor& ed, Lettering& lettering) {
  std::u32string& line = lettering.lines.back();
  if (line.empty()) return;
  line.pop_back();
  if (line.empty() && lettering.lines.size() > 1) lettering.lines.pop_back();
  ShowLettering(ed, lettering);
}

}  // namespace vorlay
