// The copies between the screen and images: whole screens, rectangles to their
// destinations, cells.
#include <gtest/gtest.h>

#include <functional>

#include "screen/screen_image.h"
#include "support/screen_rig.h"
#include "support/snapshot.h"

namespace vorlay::test {
namespace {

// Every cell distinct enough to show a misplaced copy: letter by column, attribute by row.
void FillBusy(CellBytes& bytes) {
  // Letters repeat every 26 columns: column 26 is Z, and columns 27 and 79 are A again. Attributes
  // run from 1 to 25, so no byte of the pattern is zero and a cell left out of a zeroed image
  // shows up.
  for (int y = 1; y <= kScreenRows; ++y) {
    for (int x = 1; x <= kScreenColumns; ++x) {
      bytes[CellOffset(x, y)] = static_cast<std::uint8_t>('A' + (x - 1) % 26);
      bytes[CellOffset(x, y) + 1] = static_cast<std::uint8_t>(y);
    }
  }
}

void FillBusy(Video& video) {
  CellBytes bytes;
  FillBusy(bytes);
  // The pattern is built in a plain buffer and written in one piece, so the screen and the images
  // share exactly the same bytes.
  video.WriteBlock(0, bytes, 0, kScreenBytes);
}

TEST(WholeScreenCopies, SaveThenRestoreGivesBackEveryByte) {
  ScreenRig rig;
  FillBusy(rig.video);
  // A copy taken before the clear below, since the rig's own video is overwritten by both the
  // clear and the restore.
  const Video original = rig.video;
  ScreenImage image{};
  rig.screen.SaveScreen(image);
  EXPECT_EQ(image.bytes, original.Bytes());
  rig.video.Clear();
  rig.screen.RestoreScreen(image);
  EXPECT_EQ(CellChanges(original, rig.video), "");
}

TEST(RectangleCopies, FullScreenGetScreenRectMatchesSaveScreen) {
  ScreenRig rig;
  FillBusy(rig.video);
  ScreenImage saved{}, got{};
  rig.screen.SaveScreen(saved);
  // The last two numbers are the destination corner; with 1, 1 a full-screen rectangle keeps every
  // cell in place and has to agree with SaveScreen.
  rig.screen.GetScreenRect(got, 1, 1, 80, 25, 1, 1);
  EXPECT_EQ(CellChanges(saved, got), "");
}

// Each call builds a fresh, equal image, so a case can change one and compare it with another as
// the untouched baseline.
ScreenImage BlankImage() {
  ScreenImage image{};
  image.FillBlank();
  return image;
}

ScreenImage BusyImage() {
  ScreenImage image{};
  FillBusy(image.bytes);
  return image;
}

// Small rectangles from a busy source into a blank destination: exactly their cells land,
// from the destination corner on, in the source's order. Each row returns what changed.
TEST(RectangleCopies, CellsLandAtTheDestinationCornerAndNowhereElse) {
  // The copy runs when the loop calls `changed`, inside that row's trace. The expected text has
  // one line per changed cell: column, row, character and attribute in hex, so a stray write adds
  // a line and a missing one drops it.
  struct Row { const char* name; std::function<std::string()> changed; const char* changes; };
  const Row rows[] = {
      {"one screen cell into an image", [] {
         ScreenRig rig;
         FillBusy(rig.video);
         ScreenImage image = BlankImage();
         rig.screen.GetScreenRect(image, 5, 6, 5, 6, 10, 20);
         return CellChanges(BlankImage(), image);
       }, "10,20 E 06\n"},
      {"screen block into an image's bottom-right corner", [] {
         ScreenRig rig;
         FillBusy(rig.video);
         ScreenImage image = BlankImage();
         // Three columns from 78 and two rows from 24 end exactly on (80,25), the last cell, so
         // this also covers the edge of the image.
         rig.screen.GetScreenRect(image, 1, 1, 3, 2, 78, 24);
         return CellChanges(BlankImage(), image);
       }, "78,24 A 01\n79,24 B 01\n80,24 C 01\n78,25 A 02\n79,25 B 02\n80,25 C 02\n"},
      {"image block onto the screen's top-left corner", [] {
         ScreenRig rig;
         // The block starts at column 26 to cross the point where the letters start over: Z, A, B.
         rig.screen.PutImageRect(BusyImage(), 26, 3, 28, 4, 1, 1);
         return CellChanges(Video{}, rig.video);
       }, "1,1 Z 03\n2,1 A 03\n3,1 B 03\n1,2 Z 04\n2,2 A 04\n3,2 B 04\n"},
      {"image block into another image", [] {
         ScreenImage image = BlankImage();
         // Column 79 gives A, as 78 is a multiple of 26, and rows 24 and 25 appear as 18 and 19 in
         // hex.
         ScreenLib::CopyImageRect(BusyImage(), image, 79, 24, 80, 25, 40, 12);
         return CellChanges(BlankImage(), image);
       }, "40,12 A 18\n41,12 B 18\n40,13 A 19\n41,13 B 19\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.changed(), row.changes);
  }
}

TEST(RectangleCopies, PutImageRectPlacesA64By8BlockAtColumn8Row8) {
  ScreenRig rig;
  const ScreenImage image = BusyImage();
  rig.screen.PutImageRect(image, 1, 1, 64, 8, 8, 8);
  Video expected;
  for (int y = 8; y <= 15; ++y) {
    for (int x = 8; x <= 71; ++x) {
      // A block 64 wide placed at column 8 ends at column 71, and one 8 high placed at row 8 ends
      // at row 15. Destination (8,8) therefore takes source (1,1), a shift of 7 both ways.
      expected.WriteByte(CellOffset(x, y), image.bytes[CellOffset(x - 7, y - 7)]);
      expected.WriteByte(CellOffset(x, y) + 1, image.bytes[CellOffset(x - 7, y - 7) + 1]);
    }
  }
  EXPECT_EQ(CellChanges(expected, rig.video), "");
}

TEST(SingleCells, ReadAndStoreOneCellAsCharacterAndAttribute) {
  ScreenRig rig;
  Put(rig.video, 4, 2, "Q", 0x8E);
  // 8Eh is 142: the top bit has to come back as part of a positive number.
  EXPECT_EQ(rig.screen.AttrAt(4, 2), 142);
  EXPECT_EQ(rig.screen.CharAt(4, 2), 'Q');

  ScreenImage image = BlankImage();
  // The cell word has the attribute in its high byte and the character in its low byte, while in
  // memory the character comes first. Cell (80,25) is the 2000th, at two bytes each, so it starts
  // at byte 3998.
  ScreenLib::SetImageCell(image, 0x1E41, 80, 25);
  EXPECT_EQ(CellChanges(BlankImage(), image), "80,25 A 1E\n");
  EXPECT_EQ(image.bytes[3998], 0x41);
  EXPECT_EQ(image.bytes[3999], 0x1E);
  EXPECT_EQ(ScreenLib::ImageCell(image, 80, 25), 0x1E41);
}

}  // namespace
}  // namespace vorlay::test
