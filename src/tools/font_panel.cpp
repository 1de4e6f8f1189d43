// The font panel covers the screen: the list on rows 2-9, eight fonts at a time; a line of
// lettering in the highlighted font on rows 11-22, in the current attribute as it will be
// drawn; the keys on row 24.
#include "tools/font_panel.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "cells/attributes.h"
#include "core/cursor_keys.h"
#include "core/panels.h"
#include "os/directories.h"
#include "screen/strings.h"
#include "tools/letter_cells.h"

namespace vorlay {

namespace {

using fonts::FontEntry;

constexpr int kListTop = 2;
constexpr int kListRows = 8;
constexpr int kPreviewTop = 11;
// The preview is 76 columns by 12 rows. It leaves one blank column inside the frame on each side
// and stops above the divider on row 23.
constexpr CellBox kPreviewBox{3, kPreviewTop, 78, 22};
constexpr int kKeysRow = 24;
constexpr int kInsideWidth = 78;
constexpr std::uint8_t kHighlight = 0x70;  // black on light grey
constexpr std::u32string_view kSample = U"Abc 123";

// What the panel shows: the highlighted font, the first one on the list's top row, and the
// outline style.
struct PanelView {
  // Both are indexes into the font list counted from 0. ScrollToHighlight keeps firstShown <=
  // highlighted <= firstShown + 7, which the row arithmetic in DrawFontPanel relies on.
  int highlighted = 0;
  int firstShown = 0;
  int outlineStyle = 0;
};

// `text` cut or filled with blanks to exactly `width` characters.
std::string Fitted(std::string_view text, int width) {
  // The smaller length is chosen before narrowing to int, so the blank count is never negative.
  // `width` itself must not be negative, as the cast would turn it into a huge limit.
  const auto size = static_cast<int>(std::min<std::size_t>(text.size(), static_cast<std::size_t>(width)));
  return std::string(text.substr(0, static_cast<std::size_t>(size))) + RepeatChar(' ', width - size);
}

std::string EntryRow(const FontEntry& entry) {
  // The blank, the label and the file name take 1 + 44 + 24 = 69 of the 78 columns, leaving 9 for
  // the height.
  std::string row = " " + Fitted(entry.Label(), 44) + Fitted(BaseName(entry.file), 24);
  // `font` is followed only once Readable() holds; an unreadable entry leaves the height column
  // blank.
  if (entry.Readable()) row += IntStr(entry.font->Height(), 2) + (entry.font->Height() == 1 ? " row" : " rows");
  return Fitted(row, kInsideWidth);
}

// A line drawn across the panel's inside with tees into its frame.
void DrawDivider(Editor& ed, int y) {
  ed.screen.WriteAt(Compass::kEast, "\xC3" + RepeatChar('\xC4', kInsideWidth) + "\xB4", 1, y, attr::kPanel);
}

void DrawNoFonts(Editor& ed) {
  ed.screen.WriteAt(Compass::kEast, "No fonts were found in these folders:", 3, kListTop, attr::kPanel);
  int y = kListTop + 1;
  for (const std::string& folder : ed.fonts.folders) {
    // Folders start on row 3 and stop before the divider on row 10, so at most seven are shown.
    if (y >= kListTop + kListRows) break;
    ed.screen.WriteAt(Compass::kEast, Fitted("  " + folder, 74), 3, y++, attr::kPanel);
  }
  ed.screen.WriteAt(Compass::kEast, "FIGlet (.flf), toilet (.tlf) and TheDraw (.tdf) fonts are listed.", 3,
                    kPreviewTop, attr::kPanel);
  ed.screen.WriteAt(Compass::kEast, "Esc cancel", 3, kKeysRow, attr::kPanel);
}

void DrawPreview(Editor& ed, const FontEntry& entry, int outlineStyle) {
  if (!entry.Readable()) {
    ed.screen.WriteAt(Compass::kEast, Fitted("This font cannot be used: " + entry.error, 76), 3, kPreviewTop,
                      attr::kPanel);
    return;
  }
  const fonts::CellGrid line = entry.font->Render(kSample, fonts::Ink{ed.state.currentAttr, outlineStyle});
  PutLetterCells(ed, line, kPreviewBox.left, kPreviewBox.top, kPreviewBox);
}

std::string KeysLine(const FontEntry& entry, int outlineStyle) {
  std::string keys = "\x18 \x19 PgUp PgDn choose   ";
  // An unreadable font counts as one style, so S is offered only where NextOutlineStyle would act
  // on it.
  const int styles = entry.Readable() ? entry.font->StyleCount() : 1;
  if (styles > 1) {
    keys += "S outline style " + std::to_string(outlineStyle + 1) + " of " + std::to_string(styles) + "   ";
  }
  return Fitted(keys + "Enter take   Esc cancel", kInsideWidth - 2);
}

void DrawFontPanel(Editor& ed, std::span<const FontEntry> fonts, const PanelView& view) {
  DrawPanelBox(ed, 1, 1, kScreenColumns, kScreenRows, 1, attr::kPanel);
  ed.screen.WriteAt(Compass::kEast, " Lettering: choose a font ", 3, 1, attr::kPanel);
  DrawDivider(ed, kPreviewTop - 1);
  DrawDivider(ed, kKeysRow - 1);
  // This must come before the indexing below: with no fonts, view.highlighted is 0 and refers to
  // nothing.
  if (fonts.empty()) return DrawNoFonts(ed);

  const std::string place = " " + std::to_string(view.highlighted + 1) + " of " + std::to_string(fonts.size()) + " ";
  // The text ends at column 77 whatever its length: " 3 of 12 " has 9 characters and starts at 80
  // - 2 - 9 = 69.
  ed.screen.WriteAt(Compass::kEast, place, kScreenColumns - 2 - static_cast<int>(place.size()), 1, attr::kPanel);
  const int shown = std::min<int>(kListRows, static_cast<int>(fonts.size()) - view.firstShown);
  for (int row = 0; row < shown; ++row) {
    const int index = view.firstShown + row;
    ed.screen.WriteAt(Compass::kEast, EntryRow(fonts[static_cast<std::size_t>(index)]), 2, kListTop + row,
                      index == view.highlighted ? kHighlight : attr::kPanel);
  }
  const FontEntry& highlighted = fonts[static_cast<std::size_t>(view.highlighted)];
  DrawPreview(ed, highlighted, view.outlineStyle);
  ed.screen.WriteAt(Compass::kEast, KeysLine(highlighted, view.outlineStyle), 3, kKeysRow, attr::kPanel);
  ed.console.PlaceCursor(2, kListTop + view.highlighted - view.firstShown);
}

// The list scrolls just enough to keep the highlighted font on it.
void ScrollToHighlight(PanelView& view) {
  // With firstShown 0, highlighting index 9 gives clamp(0, 2, 9) = 2, so indexes 2-9 show. The
  // lower bound may be negative near the top, but it can only raise firstShown, which therefore
  // stays at 0 or more.
  view.firstShown = std::clamp(view.firstShown, view.highlighted - kListRows + 1, view.highlighted);
}

// Up and Down step round the list; PgUp and PgDn go a list's height, stopping at its ends.
void MoveHighlight(PanelView& view, std::uint8_t scanCode, int count) {
  // `count` must be at least 1; PickFont skips this call for an empty list. With 20 fonts, PgDn
  // from index 15 gives min(19, 23) = 19.
  const int last = count - 1;
  switch (scanCode) {
    case scan::kUp: view.highlighted = WrapStep(view.highlighted, -1, 0, last); break;
    case scan::kDown: view.highlighted = WrapStep(view.highlighted, 1, 0, last); break;
    case scan::kPgUp: view.highlighted = std::max(0, view.highlighted - kListRows); break;
    case scan::kPgDn: view.highlighted = std::min(last, view.highlighted + kListRows); break;
    default: return;
  }
  ScrollToHighlight(view);
}

void NextOutlineStyle(PanelView& view, const FontEntry& entry) {
  if (!entry.Readable() || entry.font->StyleCount() < 2) return;
  // The remainder leads from the last style back to the first: with 3 styles, 2 becomes 0.
  view.outlineStyle = (view.outlineStyle + 1) % entry.font->StyleCount();
}

// The font taken last in this session, else the first that can be used, else the first.
int StartingFont(const LetteringChoice& last, std::span<const FontEntry> fonts) {
  const auto remembered = [&last](const FontEntry& entry) {
    // File and name must both match, because one TheDraw file can hold several fonts.
    return entry.Readable() && entry.file == last.file && entry.name == last.name;
  };
  auto found = std::find_if(fonts.begin(), fonts.end(), remembered);
  if (found == fonts.end()) found = std::find_if(fonts.begin(), fonts.end(), std::mem_fn(&FontEntry::Readable));
  // An empty list also gives 0, which PickFont and DrawFontPanel never use as an index.
  return found == fonts.end() ? 0 : static_cast<int>(found - fonts.begin());
}

}  // namespace

Key PickFont(Editor& ed, std::span<const FontEntry> fonts, std::size_t& taken) {
  const ModeScope scope(ed.state.mode, mode::kFonts);
  const int callerX = ed.console.CursorX();
  const int callerY = ed.console.CursorY();
  const int count = static_cast<int>(fonts.size());
  PanelView view{StartingFont(ed.state.lettering, fonts), 0, ed.state.lettering.outlineStyle};
  ScrollToHighlight(view);
  // The screen has to be saved before the first DrawFontPanel, or the restore at the end would
  // bring back the panel instead of the design.
  ed.screen.SaveScreen(ed.state.panelImage());
  Key key;
  for (;;) {
    DrawFontPanel(ed, fonts, view);
    key = WaitKey(ed);
    if (key == key::kEsc) break;
    // Tool panels are tried before the empty-list test, so they open even when no font was found.
    // The next pass then redraws the whole font panel.
    if (key.IsExtended() && OpenToolPanelOverPanel(ed, key.Code())) continue;
    // With no fonts only Esc leaves the loop, and the indexing below is never reached.
    if (count == 0) continue;
    const FontEntry& highlighted = fonts[static_cast<std::size_t>(view.highlighted)];
    if (key == key::kEnter) {
      // Enter on an unreadable font does not break: the loop redraws and waits for another key.
      if (highlighted.Readable()) break;
    } else if (key.IsExtended()) {
      MoveHighlight(view, key.Code(), count);
    } else if (UpperChar(static_cast<char>(key.Code())) == 'S') {
      NextOutlineStyle(view, highlighted);
    }
  }
  ed.screen.RestoreScreen(ed.state.panelImage());
  ed.console.PlaceCursor(callerX, callerY);
  // The loop ends only with Esc or Enter. After Esc, `taken` and state.lettering stay untouched,
  // so an outline style stepped through in the panel is dropped with `view`.
  if (key == key::kEnter) {
    taken = static_cast<std::size_t>(view.highlighted);
    const FontEntry& entry = fonts[taken];
    ed.state.lettering = {entry.file, entry.name, view.outlineStyle};
  }
  return key;
}

}  // namespace vorlay
