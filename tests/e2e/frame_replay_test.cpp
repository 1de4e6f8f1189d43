// Representative frames written for several terminals and replayed through libvterm:
// after each frame the terminal shows the buffer as the palette draws it (blanks judged
// by what they show), with the cursor on the buffer's cursor; with direct colour every
// cell reads back in the VGA's exact colours, with iCE colours bit 7 as a bright
// background.
#include <gtest/gtest.h>

#include <string>

#include "terminal/frame_writer.h"
#include "support/palette_looks.h"
#include "support/vterm_screen.h"
#include "support/xterm_caps.h"

namespace vorlay::e2e {
namespace {

using test::AddressOnly;
using test::TmuxCaps;
using test::WithoutBackgroundErase;
using test::XtermCaps;

struct Terminal {
  const char* name;
  TerminalCaps (*caps)();
  Palette palette;
  int columns;
  int rows;
};

const Terminal kTerminals[] = {
    {"direct colour", XtermCaps, Palette::kVga, 80, 25},
    {"256 colours", XtermCaps, Palette::k256, 80, 25},
    {"direct colour, tmux's strings", TmuxCaps, Palette::kVga, 80, 25},
    {"xterm, 16 colours", XtermCaps, Palette::kSixteen, 80, 25},
    {"8 colours", XtermCaps, Palette::kEight, 80, 25},
    {"monochrome", XtermCaps, Palette::kMonochrome, 80, 25},
    {"no background erase", WithoutBackgroundErase, Palette::kSixteen, 80, 25},
    {"tmux's strings", TmuxCaps, Palette::kSixteen, 80, 25},
    {"a larger terminal", XtermCaps, Palette::kSixteen, 100, 30},
    {"only an address", AddressOnly, Palette::kSixteen, 80, 25},
};

void Fill(Video& video, int x1, int y1, int x2, int y2, std::uint8_t code, std::uint8_t attr) {
  for (int y = y1; y <= y2; ++y) {
    video.FillCells(CellOffset(x1, y), static_cast<std::uint16_t>(code | attr << 8), x2 - x1 + 1);
  }
}

void Write(Video& video, int x, int y, std::string_view text, std::uint8_t attr) {
  for (char ch : text) {
    video.WriteWord(CellOffset(x++, y), static_cast<std::uint16_t>(static_cast<unsigned char>(ch) | attr << 8));
  }
}

// Glyphs from all over the code page in runs of colours, blink and blanks among them.
void Busy(Video& video) {
  for (int y = 1; y <= 25; ++y) {
    for (int x = 1; x <= 80; ++x) {
      const int code = (x * 7 + y * 13) % 256;
      const int attr = ((x + 2 * y) / 4 * 37 + y) % 256;
      video.WriteWord(CellOffset(x, y), static_cast<std::uint16_t>(code | attr << 8));
    }
  }
  video.SetCursor(40, 13);
}

struct Step {
  const char* name;
  void (*draw)(Video&);
};

const Step kSteps[] = {
    {"a busy design", Busy},
    {"a framed panel over it", [](Video& v) {
       Fill(v, 1, 1, 40, 3, ' ', 0x1E);
       Write(v, 1, 1, "\xda" + std::string(38, '\xc4') + "\xbf", 0x1E);
       Write(v, 2, 2, "Are you sure you want to quit (Y/N)?", 0x1E);
       Write(v, 1, 3, "\xc0" + std::string(38, '\xc4') + "\xd9", 0x1E);
       v.SetCursor(39, 2);
     }},
    {"the panel closes", Busy},
    {"a 20x10 block one cell on", [](Video& v) {
       for (int y = 13; y < 23; ++y) {
         for (int x = 60; x > 40; --x) v.WriteWord(CellOffset(x, y), v.ReadWord(CellOffset(x - 1, y)));
       }
       Fill(v, 40, 13, 40, 22, ' ', 0x07);
     }},
    {"typing into the last column and the last cell", [](Video& v) {
       Write(v, 78, 7, "abc", 0x70);
       Write(v, 80, 25, "z", 0x8F);
       v.SetCursor(1, 26);
     }},
    {"iCE colours shown: bit 7 a bright background", [](Video& v) { v.SetIceColours(true); }},
    {"a busy design in iCE colours", Busy},
    {"blink again", [](Video& v) { v.SetIceColours(false); }},
    {"the screen cleared", [](Video& v) { v.Clear(); }},
    {"a title on a page of blanks in one colour", [](Video& v) {
       Fill(v, 1, 1, 80, 25, ' ', 0x1E);
       Write(v, 1, 1, "Help page 1", 0x1E);
       v.SetCursor(40, 13);
     }},
    // 01h and 70h are underline and reverse in monochrome, where their blanks show.
    {"rows wiped at their ends and runs inside rows", [](Video& v) {
       Fill(v, 30, 5, 80, 9, ' ', 0x07);
       Fill(v, 20, 10, 80, 10, ' ', 0x01);
       Fill(v, 20, 11, 80, 11, ' ', 0x70);
       Write(v, 3, 12, "keep this", 0x1E);
       Fill(v, 5, 12, 8, 12, 0, 0x4F);
       Fill(v, 10, 14, 60, 14, ' ', 0x01);
       Fill(v, 1, 20, 80, 25, ' ', 0x30);
       v.SetCursor(80, 25);
     }},
};

std::string Describe(const ScreenCell& c) {
  std::string text = "U+" + std::to_string(static_cast<unsigned>(c.ch)) + " fg " + std::to_string(c.fg) + " bg " +
                     std::to_string(c.bg);
  if (c.bold) text += " bold";
  if (c.blink) text += " blink";
  if (c.underline) text += " underline";
  if (c.reverse) text += " reverse";
  return text;
}

// The cells that show wrongly, at most a few of them. Beyond the 80x25 screen a larger
// terminal stays blank in the colour of its far corner.
std::string Mismatches(const VtermScreen& terminal, const Video& video, Palette palette) {
  std::string report;
  int wrong = 0;
  ScreenCell outside;
  outside.bg = terminal.Cell(terminal.Width(), terminal.Height()).bg;
  for (int y = 1; y <= terminal.Height(); ++y) {
    for (int x = 1; x <= terminal.Width(); ++x) {
      const bool inside = x <= kScreenColumns && y <= kScreenRows;
      const ScreenCell want =
          inside ? PaletteLook(video.ReadByte(CellOffset(x, y)), video.ReadByte(CellOffset(x, y) + 1), palette,
                               video.IceColours())
                 : outside;
      const ScreenCell got = terminal.Cell(x, y);
      if (LookAlike(got, want) || ++wrong > 5) continue;
      report += "(" + std::to_string(x) + "," + std::to_string(y) + ") want " + Describe(want) + ", got " +
                Describe(got) + "\n";
    }
  }
  return report;
}

TEST(FrameReplay, EveryTerminalShowsEachFrameAsThePaletteDrawsIt) {
  for (const Terminal& t : kTerminals) {
    FrameWriter writer(t.caps(), t.palette);
    Video video;
    VtermScreen terminal(t.columns, t.rows);
    for (const Step& step : kSteps) {
      SCOPED_TRACE(std::string(t.name) + ", " + step.name);
      step.draw(video);
      terminal.Feed(writer.Frame(video, {}, t.columns, t.rows));
      EXPECT_EQ(Mismatches(terminal, video, t.palette), "");
      if (video.CursorY() <= kScreenRows) {
        EXPECT_EQ(terminal.Cursor(), std::make_pair(video.CursorX(), video.CursorY()));
      }
    }
  }
}

}  // namespace
}  // namespace vorlay::e2e
