// Fuzzes the frame writer with a terminal made from the input (strings taken away from
// xterm's, background erase or not, any palette and size) and screens, each an edit of the
// one before, with a highlight and an information row that change beside them. Every
// frame is replayed through libvterm, and it checks what must always hold: the terminal
// shows each screen (and row 26) as the palette draws it, the highlight in reverse video,
// the cursor stands on the buffer's cursor, the cells beyond what is drawn stay blank in
// the colour the first frame cleared them to, and no byte outside the terminal's own
// strings is a control code.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "terminal/frame_writer.h"
#include "support/palette_looks.h"
#include "support/vterm_screen.h"
#include "support/xterm_caps.h"

namespace {

using vorlay::e2e::ScreenCell;
using vorlay::e2e::VtermScreen;

void Fail(const char* what, int x, int y) {
  std::fprintf(stderr, "%s at (%d,%d)\n", what, x, y);
  std::abort();
}

// xterm's strings with some taken away, as the bits of `flags` say.
vorlay::TerminalCaps Terminal(unsigned flags) {
  vorlay::TerminalCaps caps = vorlay::test::XtermCaps();
  caps.erasesInBackground = (flags & 1) != 0;
  if (flags & 2) caps.eraseChars = {};
  if (flags & 4) caps.eraseLine = caps.eraseBelow = "";
  if (flags & 8) caps.down = "";
  if (flags & 16) caps.column = caps.row = {};
  if (flags & 32) caps.moveLeft = caps.moveRight = caps.moveUp = caps.moveDown = {};
  if (flags & 64) caps.left = caps.right = caps.up = caps.carriageReturn = "";
  if (flags & 128) caps.autoMargins = false;
  if (flags & 256) {
    caps.reset = "\x1b[m\x0f";  // tmux's: SGR 0, then the first character set
    caps.up = "\x1bM";
  }
  if (flags & 512) caps.home = "";
  if (flags & 1024) caps.saveCursor = caps.restoreCursor = "";
  return caps;
}

// Runs of cells written over the screen, as the editor writes them: blanks (32 or 0) and
// any other code, in any attribute, with untouched stretches between.
void Edit(FuzzedDataProvider& input, vorlay::Video& video) {
  int at = input.ConsumeIntegralInRange(0, 1999);
  while (at < 2000 && input.remaining_bytes() > 2) {
    const int run = input.ConsumeIntegralInRange(1, 90);
    const int kind = input.ConsumeIntegralInRange(0, 3);
    const std::uint8_t code = kind == 0 ? 0x20 : kind == 1 ? 0 : input.ConsumeIntegral<std::uint8_t>();
    const std::uint8_t attr = input.ConsumeIntegral<std::uint8_t>();
    video.FillCells(2 * at, static_cast<std::uint16_t>(code | attr << 8), run);
    at += run + input.ConsumeIntegralInRange(0, 120);
  }
}

// Only the cursor movers and ESC (and SI from a reset that picks the character set) may
// be control codes; a glyph never is, not even a C1 code in UTF-8.
void CheckBytes(const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    const bool mover = byte == '\r' || byte == '\n' || byte == '\b' || byte == 0x1B || byte == 0x0F;
    if ((byte < 0x20 && !mover) || byte == 0x7F) Fail("a control byte", static_cast<int>(byte), static_cast<int>(i));
    const bool c1 = byte == 0xC2 && i + 1 < bytes.size() && static_cast<unsigned char>(bytes[i + 1]) < 0xA0;
    if (c1) Fail("a C1 control", static_cast<int>(i), 0);
  }
}

// A cell's look, in reverse video under the highlight.
ScreenCell Look(std::uint8_t code, std::uint8_t attr, vorlay::Palette palette, bool lit) {
  ScreenCell look = vorlay::e2e::PaletteLook(code, attr, palette);
  look.reverse = look.reverse != lit;
  return look;
}

void CheckScreen(const VtermScreen& terminal, const vorlay::Video& video, const vorlay::Presentation& extras,
                 vorlay::Palette palette) {
  for (int y = 1; y <= vorlay::kScreenRows; ++y) {
    for (int x = 1; x <= vorlay::kScreenColumns; ++x) {
      const int offset = vorlay::CellOffset(x, y);
      const bool lit = extras.highlight && extras.highlight->Contains(x, y);
      const ScreenCell want = Look(video.ReadByte(offset), video.ReadByte(offset + 1), palette, lit);
      if (!vorlay::e2e::LookAlike(terminal.Cell(x, y), want)) Fail("a cell shows wrongly", x, y);
    }
  }
  if (extras.infoRow && terminal.Height() > vorlay::kScreenRows) {
    for (int x = 1; x <= vorlay::kScreenColumns; ++x) {
      const ScreenCell want = Look((*extras.infoRow)[2 * x - 2], (*extras.infoRow)[2 * x - 1], palette, false);
      if (!vorlay::e2e::LookAlike(terminal.Cell(x, 26), want)) Fail("a cell of row 26 shows wrongly", x, 26);
    }
  }
  if (video.CursorY() <= vorlay::kScreenRows &&
      terminal.Cursor() != std::make_pair(video.CursorX(), video.CursorY())) {
    Fail("the cursor stands elsewhere", terminal.Cursor().first, terminal.Cursor().second);
  }
}

// Beyond the 80x25 screen (and the information row) the terminal stays as the first
// frame cleared it: blank, in one background.
void CheckOutside(const VtermScreen& terminal, int lastRow) {
  const ScreenCell corner = terminal.Cell(terminal.Width(), terminal.Height());
  for (int y = 1; y <= terminal.Height(); ++y) {
    for (int x = 1; x <= terminal.Width(); ++x) {
      const bool outside = x > vorlay::kScreenColumns || y > lastRow;
      if (outside && !(vorlay::e2e::IsPlainBlank(terminal.Cell(x, y)) && terminal.Cell(x, y).bg == corner.bg)) {
        Fail("a cell beyond the screen changed", x, y);
      }
    }
  }
}

void PlaceCursor(FuzzedDataProvider& input, vorlay::Video& video) {
  video.SetCursor(input.ConsumeIntegralInRange(1, 80), input.ConsumeIntegralInRange(1, 26));
}

// What the editor shows beside the cells: a highlight that comes, moves and goes, and, in
// runs that have one, an information row that changes.
void Present(FuzzedDataProvider& input, bool infoRow, vorlay::Presentation& extras) {
  if (input.ConsumeBool()) {
    const int x1 = input.ConsumeIntegralInRange(1, 80);
    const int y1 = input.ConsumeIntegralInRange(1, 25);
    extras.highlight = vorlay::CellRect{x1, y1, input.ConsumeIntegralInRange(x1, 80), input.ConsumeIntegralInRange(y1, 25)};
  } else {
    extras.highlight.reset();
  }
  if (!infoRow) return;
  if (!extras.infoRow) extras.infoRow.emplace();
  for (std::size_t i = 0; i < extras.infoRow->size() && input.remaining_bytes() > 1; i += 2) {
    if (!input.ConsumeBool()) continue;
    (*extras.infoRow)[i] = input.ConsumeIntegral<std::uint8_t>();
    (*extras.infoRow)[i + 1] = input.ConsumeIntegral<std::uint8_t>();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const auto palette = static_cast<vorlay::Palette>(input.ConsumeIntegralInRange(0, 2));
  const vorlay::TerminalCaps caps = Terminal(input.ConsumeIntegralInRange(0u, 2047u));
  const bool exact = input.ConsumeBool();
  const int columns = exact ? 80 : input.ConsumeIntegralInRange(80, 100);
  const int rows = exact ? 25 : input.ConsumeIntegralInRange(25, 30);
  const bool infoRow = input.ConsumeBool();
  const int lastRow = infoRow && rows > vorlay::kScreenRows ? vorlay::kScreenRows + 1 : vorlay::kScreenRows;
  vorlay::FrameWriter writer(caps, palette);
  vorlay::Video video;
  vorlay::Presentation extras;
  Edit(input, video);
  PlaceCursor(input, video);
  Present(input, infoRow, extras);

  VtermScreen terminal(columns, rows);
  std::string first = writer.Frame(video, extras, columns, rows);
  CheckBytes(first);
  terminal.Feed(first);
  CheckScreen(terminal, video, extras, palette);

  CheckOutside(terminal, lastRow);
  // The corner is beyond what is drawn only on a larger terminal; else it is a cell.
  const bool larger = columns > vorlay::kScreenColumns || rows > lastRow;
  const int outside = terminal.Cell(columns, rows).bg;
  while (input.remaining_bytes() > 0) {
    Edit(input, video);
    PlaceCursor(input, video);
    Present(input, infoRow, extras);
    const std::string next = writer.Frame(video, extras, columns, rows);
    CheckBytes(next);
    terminal.Feed(next);
    CheckScreen(terminal, video, extras, palette);
    CheckOutside(terminal, lastRow);
    if (larger && terminal.Cell(columns, rows).bg != outside) {
      Fail("the colour beyond the screen changed", columns, rows);
    }
  }
  return 0;
}
