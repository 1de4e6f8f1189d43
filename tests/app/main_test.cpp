// The program body and start-up: the memory check, the seven images, the character
// chart, and the clean screen that quitting leaves.
#include "app/startup.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/busy_screen.h"
#include "support/editor_rig.h"
#include "support/key_script.h"
#include "support/panel_fixtures.h"
#include "support/snapshot.h"

namespace vorlay::test {
namespace {

// The check comes before anything else the user could notice: the message is the sole change to
// the screen, the cursor stays, the key stays unread and no image is allocated.
TEST(Main, TooSmallAHeapShowsTheMessageOverTheScreenAndEnds) {
  // Seven images of 4000 bytes take 28000, so 27999 is one byte short of them. 29999 would hold
  // them and is still refused, so the check asks for more than the images alone.
  for (std::size_t budget : {std::size_t{29999}, std::size_t{27999}, std::size_t{0}}) {
    EditorRig rig({}, ScriptedConsole::RecordingExecutor(0), budget);
    FillBusyScreen(rig.video);
    rig.video.SetCursor(10, 20);
    // Copied before the run, so the busy screen around the message is compared too.
    Video expected = rig.video;
    Put(expected, 24, 1, " Not enough memory to run Vorlay ", 0x1E);
    rig.Keys("a");
    EXPECT_EQ(Main(rig.ed), 0) << "budget " << budget;
    EXPECT_EQ(TextSnapshot(rig.video), TextSnapshot(expected)) << "budget " << budget;
    EXPECT_EQ(AttrSnapshot(rig.video), AttrSnapshot(expected)) << "budget " << budget;
    EXPECT_EQ(rig.Cursor(), std::make_pair(10, 20)) << "budget " << budget;
    EXPECT_EQ(rig.console.Pending(), 1U) << "budget " << budget << ": a key was read";
    for (const ScreenImage* image : rig.ed.state.images) {
      EXPECT_EQ(image, nullptr) << "budget " << budget;
    }
  }
}

// After the question is answered with y, the screen must match a fresh one, the cursor must be
// home and the heap mark must be back at 0, with nothing still allocated.
TEST(Main, QuittingClearsTheScreenGivesTheHeapBackAndEndsWith0) {
  for (const char* quit : {"AltQ", "AltX"}) {
    EditorRig rig;
    FillBusyScreen(rig.video);
    // Esc first: the edit loop ignores it, and it leaves the read dialog of an untitled start.
    PushKeys(rig, std::string("Esc ") + quit + " y");
    EXPECT_EQ(Main(rig.ed), 0) << quit;
    EXPECT_EQ(TextSnapshot(rig.video), TextSnapshot(Video())) << quit;
    EXPECT_EQ(AttrSnapshot(rig.video), AttrBlock(80, 25, "07")) << quit;
    EXPECT_EQ(rig.Cursor(), std::make_pair(1, 1)) << quit;
    EXPECT_EQ(rig.heap.Mark(), 0U) << quit;
  }
}

TEST(AllocateImages, SevenBlankImagesLieBackToBackInSlotOrder) {
  EditorRig rig;
  // Dirty the heap first, so images that are not blanked would show it.
  std::memset(rig.heap.Allocate(kHeapBytes), 0xAA, kHeapBytes);
  // Gives the space back with the 0xAA bytes still in it, so the images will be laid over them.
  rig.heap.Release(0);
  ASSERT_TRUE(AllocateImages(rig.ed));
  EXPECT_EQ(rig.ed.state.heapMark, 0U);
  const auto* first = reinterpret_cast<const std::uint8_t*>(rig.ed.state.images[0]);
  // Slot n, counted from 0, must start n times kScreenBytes after the first: slot 2 at 8000.
  for (std::size_t slot = 0; slot < rig.ed.state.images.size(); ++slot) {
    const ScreenImage& image = *rig.ed.state.images[slot];
    EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(&image), first + slot * kScreenBytes) << "slot " << slot + 1;
    EXPECT_EQ(TextSnapshot(image), TextSnapshot(Video())) << "slot " << slot + 1;
    bool allConsoleAttr = true;
    // Attributes are the odd bytes, which the text comparison does not cover. One flag gathers
    // them, so a bad image gives one failure and not 2000.
    for (int offset = 1; offset < kScreenBytes; offset += 2) allConsoleAttr &= image.Byte(offset) == 0x07;
    EXPECT_TRUE(allConsoleAttr) << "slot " << slot + 1;
  }
}

TEST(InitEditor, BuildsTheCharacterChartInTheLastImage) {
  EditorRig rig;
  rig.Start();
  const ScreenImage& chart = rig.ed.state.chartImage();
  // Row 2: codes 32-63, each followed by a blank cell.
  const std::string text = TextSnapshot(chart);
  EXPECT_EQ(text.substr(text.find('\n') + 1, 80),
            "  ! \" # $ % & ' ( ) * + , - . / 0 1 2 3 4 5 6 7 8 9 : ; < = > ?                 ");
  for (int y = 1; y <= kScreenRows; ++y) {
    for (int x = 1; x <= kScreenColumns; ++x) {
      // Codes stand in the odd columns 1 to 63 of rows 1 to 8: 32 in a row, 256 in all.
      const bool charted = y <= 8 && x % 2 == 1 && x <= 63;
      // Cell (3,2) gives 32 + 1 = 33, the exclamation mark, and (63,8) gives 224 + 31 = 255, the
      // last code.
      const int code = charted ? (y - 1) * 32 + (x - 1) / 2 : kBlank;
      ASSERT_EQ(chart.Byte(CellOffset(x, y)), code) << "cell (" << x << "," << y << ")";
      ASSERT_EQ(chart.Byte(CellOffset(x, y) + 1), charted ? 0x0E : 0x07) << "cell (" << x << "," << y << ")";
    }
  }
}

}  // namespace
}  // namespace vorlay::test
