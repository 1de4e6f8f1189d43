// The renderer. Colour pairs are set up once, one per foreground/background pair of
// terminal colours; curses then sends only the cells that differ from what it knows
// the terminal shows, so a frame with few changes costs few bytes.
#include "platform/terminal_render.h"

#include <ncursesw/curses.h>

#include <string>

#include "platform/cp437.h"

namespace vorlay {

namespace {

constexpr int kBackgrounds = 8;
constexpr int kWhite = 7;

}  // namespace

TerminalRenderer::TerminalRenderer(Palette palette)
    : palette_(palette), foregrounds_(palette == Palette::kSixteen ? 16 : 8) {
  SetUpLooks();
}

bool TerminalRenderer::Fits() { return COLS >= kScreenColumns && LINES >= kScreenRows; }

short TerminalRenderer::PairFor(int fg, int bg) const {
  const int combo = bg * foregrounds_ + fg;
  if (!pairZeroIsWhiteOnBlack_) return static_cast<short>(combo + 1);
  // Exactly as many pairs as combinations: white on black takes pair 0, the terminal's
  // own colours, and black on black takes white on black's number.
  if (combo == kWhite) return 0;
  return static_cast<short>(combo == 0 ? kWhite : combo);
}

void TerminalRenderer::SetUpLooks() {
  if (palette_ != Palette::kMonochrome) {
    pairZeroIsWhiteOnBlack_ = COLOR_PAIRS <= foregrounds_ * kBackgrounds;
    for (int bg = 0; bg < kBackgrounds; ++bg) {
      for (int fg = 0; fg < foregrounds_; ++fg) {
        const short pair = PairFor(fg, bg);
        if (pair != 0) init_pair(pair, static_cast<short>(fg), static_cast<short>(bg));
      }
    }
  }
  for (int attr = 0; attr < 256; ++attr) {
    const CellStyle style = StyleForAttr(static_cast<std::uint8_t>(attr), palette_);
    Look& look = looks_[attr];
    look.invisible = style.invisible;
    if (style.fg >= 0) look.pair = PairFor(style.fg, style.bg);
    if (style.bold) look.attrs |= A_BOLD;
    if (style.blink) look.attrs |= A_BLINK;
    if (style.underline) look.attrs |= A_UNDERLINE;
    if (style.reverse) look.attrs |= A_REVERSE;
  }
}

void TerminalRenderer::DrawCell(int offset, std::uint8_t code, std::uint8_t attr) {
  const Look& look = looks_[attr];
  const wchar_t glyph[2] = {look.invisible ? L' ' : static_cast<wchar_t>(Cp437Glyph(code)), L'\0'};
  cchar_t cell;
  setcchar(&cell, glyph, look.attrs, look.pair, nullptr);
  const int cellIndex = offset / 2;
  // The bottom-right cell reports an error because the cursor cannot move on; it is drawn.
  mvwadd_wch(stdscr, cellIndex / kScreenColumns, cellIndex % kScreenColumns, &cell);
}

void TerminalRenderer::Draw(const Video& video) {
  const auto& bytes = video.Bytes();
  if (!valid_) {
    werase(stdscr);
    clearok(curscr, TRUE);
  }
  for (int offset = 0; offset < kScreenBytes; offset += 2) {
    if (valid_ && shown_[offset] == bytes[offset] && shown_[offset + 1] == bytes[offset + 1]) continue;
    DrawCell(offset, bytes[offset], bytes[offset + 1]);
  }
  shown_ = bytes;
  valid_ = true;
  PlaceCursor(video);
  wnoutrefresh(stdscr);
  doupdate();
}

void TerminalRenderer::PlaceCursor(const Video& video) {
  // Row 26, the place after the last cell, is not on the screen: the cursor is hidden there.
  const bool onScreen = video.CursorY() <= kScreenRows;
  SetCursorVisible(onScreen);
  if (onScreen) wmove(stdscr, video.CursorY() - 1, video.CursorX() - 1);
}

void TerminalRenderer::SetCursorVisible(bool visible) {
  if (cursorVisible_ == static_cast<int>(visible)) return;
  curs_set(visible ? 1 : 0);
  cursorVisible_ = visible;
}

void TerminalRenderer::ShowSizeMessage() {
  const std::string message = "Please make the terminal at least 80x25 (it is " +
                              std::to_string(COLS) + "x" + std::to_string(LINES) + ")";
  werase(stdscr);
  mvwaddnstr(stdscr, 0, 0, message.c_str(), COLS);
  SetCursorVisible(false);
  wnoutrefresh(stdscr);
  doupdate();
  valid_ = false;
}

}  // namespace vorlay
