// The four writers and ClearRect: every direction, runs past the row ends, centring
// offsets, the cursor after WriteAtCursor (row 26 after the last cell), and images.
#include <gtest/gtest.h>

#include <utility>

#include "screen/screen_image.h"
#include "support/screen_rig.h"
#include "support/snapshot.h"

namespace vorlay::test {
namespace {

// Draws on a fresh ScreenRig and compares the outcome with an untouched screen or image, so a
// stray cell shows as well as a missing one. CellChanges gives one line per changed cell, with
// position, character and attribute, while RowText, TextRegion and AttrRegion serve where the
// screen was filled beforehand. Positions count from 1 on a screen of 80 columns and 25 rows. The
// cursor is set before a call and read after it, as WriteAtCursor alone is expected to move it.
TEST(WriteAt, WritesInEachCompassDirectionAcrossRowEnds) {
  struct Row { const char* name; Compass direction; const char* text; int x, y; const char* changes; };
  // The changes are listed from the top row down, whatever order they were written in. West from
  // (1, 2) puts a there and b at (80, 1), yet the line for b comes first.
  const Row rows[] = {
      {"east", Compass::kEast, "ab", 80, 1, "80,1 a 1E\n1,2 b 1E\n"},
      {"east within a row", Compass::kEast, "ab", 3, 3, "3,3 a 1E\n4,3 b 1E\n"},
      {"west", Compass::kWest, "ab", 1, 2, "80,1 b 1E\n1,2 a 1E\n"},
      {"west within a row", Compass::kWest, "abc", 10, 4, "8,4 c 1E\n9,4 b 1E\n10,4 a 1E\n"},
      {"north", Compass::kNorth, "ab", 5, 10, "5,9 b 1E\n5,10 a 1E\n"},
      {"south", Compass::kSouth, "ab", 5, 24, "5,24 a 1E\n5,25 b 1E\n"},
      {"empty text", Compass::kEast, "", 5, 5, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScreenRig rig;
    // A position away from the corner, so that a writer that moved or reset the cursor would be
    // caught by the last check.
    rig.video.SetCursor(7, 7);
    rig.screen.WriteAt(row.direction, row.text, row.x, row.y, 0x1E);
    EXPECT_EQ(CellChanges(Video{}, rig.video), row.changes);
    EXPECT_EQ(rig.Cursor(), std::make_pair(7, 7));
  }
}

// The text starts (width - length) / 2 cells along its direction, rounded down. For "ab" in width
// 6 or 7 that is 2 cells from (10, 20): east starts at column 12, west at column 8, north at row
// 18 and south at row 22.
TEST(WriteCentred, OffsetsTheTextIntoTheFieldInItsDirection) {
  struct Row { const char* name; Compass direction; const char* text; int width; const char* changes; };
  // Every field starts at (10, 20).
  const Row rows[] = {
      {"east", Compass::kEast, "ab", 6, "12,20 a 1E\n13,20 b 1E\n"},
      {"odd spare cell after the text", Compass::kEast, "ab", 7, "12,20 a 1E\n13,20 b 1E\n"},
      {"west", Compass::kWest, "ab", 6, "7,20 b 1E\n8,20 a 1E\n"},
      {"north", Compass::kNorth, "ab", 6, "10,17 b 1E\n10,18 a 1E\n"},
      {"south", Compass::kSouth, "ab", 6, "10,22 a 1E\n10,23 b 1E\n"},
      {"width equal to the length", Compass::kEast, "abc", 3, "10,20 a 1E\n11,20 b 1E\n12,20 c 1E\n"},
      {"width shorter: the first width characters", Compass::kNorth, "abc", 2, "10,19 b 1E\n10,20 a 1E\n"},
      {"width 0", Compass::kEast, "abc", 0, ""},
      {"negative width", Compass::kEast, "abc", -4, ""},
      {"empty text", Compass::kEast, "", 6, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScreenRig rig;
    rig.screen.WriteCentred(row.direction, row.text, row.width, 10, 20, 0x1E);
    EXPECT_EQ(CellChanges(Video{}, rig.video), row.changes);
  }
}

// The message has 33 characters, so 47 of the 80 cells are spare: 23 before it and 24 after it.
TEST(WriteCentred, MemoryMessageLandsOnColumns24To56AndLeavesTheRestOfTheRow) {
  ScreenRig rig;
  // Dots rather than blanks, so that any padding written around the message would wipe some of
  // them out.
  Put(rig.video, 1, 1, std::string(80, '.'));
  rig.screen.WriteCentred(Compass::kEast, " Not enough memory to run Vorlay ", 80, 1, 1, 0x1E);
  EXPECT_EQ(RowText(rig.video, 1),
            std::string(23, '.') + " Not enough memory to run Vorlay " + std::string(24, '.'));
  // The attributes are checked on both sides of each end: columns 23 and 57 keep 07, columns 24
  // and 56 have 1E.
  EXPECT_EQ(AttrRegion(rig.video, 23, 1, 25, 1), "071E1E\n");
  EXPECT_EQ(AttrRegion(rig.video, 56, 1, 57, 1), "1E07\n");
}

// An x of 0 means "start at the cursor", and y then has no effect. The cursor ends one cell to the
// right of the last character, even after writing down: "ab" down from (10, 5) ends at (10, 6) and
// leaves the cursor at (11, 6). From column 80 it goes on to column 1 of the next row.
TEST(WriteAtCursor, WritesFromThePositionOrTheCursorAndLeavesTheCursorBehind) {
  struct Row {
    const char* name;
    Flow direction;
    const char* text;
    int x, y;
    std::pair<int, int> cursorBefore;
    const char* changes;
    std::pair<int, int> cursorAfter;
  };
  const Row rows[] = {
      {"across", Flow::kAcross, "ab", 3, 4, {1, 1}, "3,4 a 1E\n4,4 b 1E\n", {5, 4}},
      {"across to the row end", Flow::kAcross, "ab", 79, 1, {1, 1}, "79,1 a 1E\n80,1 b 1E\n", {1, 2}},
      {"into the last cell", Flow::kAcross, "Z", 80, 25, {1, 1}, "80,25 Z 1E\n", {1, 26}},
      {"across past the row end", Flow::kAcross, "ab", 80, 3, {1, 1}, "80,3 a 1E\n1,4 b 1E\n", {2, 4}},
      {"down", Flow::kDown, "ab", 10, 5, {1, 1}, "10,5 a 1E\n10,6 b 1E\n", {11, 6}},
      {"down in column 80", Flow::kDown, "ab", 80, 5, {1, 1}, "80,5 a 1E\n80,6 b 1E\n", {1, 7}},
      {"at the cursor, y ignored", Flow::kAcross, "ab", 0, 20, {79, 2}, "79,2 a 1E\n80,2 b 1E\n", {1, 3}},
      {"empty text only moves the cursor", Flow::kAcross, "", 3, 4, {9, 9}, "", {3, 4}},
      {"empty text at the cursor changes nothing", Flow::kAcross, "", 0, 4, {9, 9}, "", {9, 9}},
      {"at the cursor on row 26 nothing lands", Flow::kAcross, "a", 0, 1, {1, 26}, "", {2, 26}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScreenRig rig;
    // This has to come before the write, because the rows with x 0 take their starting point from
    // it.
    rig.video.SetCursor(row.cursorBefore.first, row.cursorBefore.second);
    rig.screen.WriteAtCursor(row.direction, row.text, row.x, row.y, 0x1E);
    EXPECT_EQ(CellChanges(Video{}, rig.video), row.changes);
    EXPECT_EQ(rig.Cursor(), row.cursorAfter);
  }
}

TEST(WriteToImage, WritesAcrossOrDownIntoTheImageOnly) {
  struct Row { const char* name; Flow direction; const char* text; int x, y; const char* changes; };
  const Row rows[] = {
      {"down", Flow::kDown, "ab", 1, 24, "1,24 a 1E\n1,25 b 1E\n"},
      {"across past the row end", Flow::kAcross, "ab", 80, 1, "80,1 a 1E\n1,2 b 1E\n"},
      {"across", Flow::kAcross, "ab", 5, 5, "5,5 a 1E\n6,5 b 1E\n"},
      {"empty text", Flow::kAcross, "", 5, 5, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScreenRig rig;
    rig.video.SetCursor(7, 7);
    ScreenImage blank{}, image{};
    blank.FillBlank();
    // The image starts as a copy of the blank one, so the comparison below lists just the cells
    // the writer touched.
    image = blank;
    ScreenLib::WriteToImage(image, row.direction, row.text, row.x, row.y, 0x1E);
    EXPECT_EQ(CellChanges(blank, image), row.changes);
    // The screen must stay as a new Video is, since the text belongs in the image alone.
    EXPECT_EQ(CellChanges(Video{}, rig.video), "");
    EXPECT_EQ(rig.Cursor(), std::make_pair(7, 7));
  }
}

TEST(ClearRect, BlanksExactlyTheRectangleInTheAttribute) {
  ScreenRig rig;
  for (int y = 1; y <= 4; ++y) Put(rig.video, 1, y, "abcde", 0x0A);
  // Both corners belong to the rectangle: columns 2 to 4 of rows 2 and 3, six cells in all.
  rig.screen.ClearRect(2, 2, 4, 3, 0x1E);
  // The region is one column wider than the text, so a clear that ran too far right would show in
  // the attributes of column 6.
  EXPECT_EQ(TextRegion(rig.video, 1, 1, 6, 4),
            "abcde \n"
            "a   e \n"
            "a   e \n"
            "abcde \n");
  EXPECT_EQ(AttrRegion(rig.video, 1, 1, 6, 4),
            "0A0A0A0A0A07\n"
            "0A1E1E1E0A07\n"
            "0A1E1E1E0A07\n"
            "0A0A0A0A0A07\n");
}

}  // namespace
}  // namespace vorlay::test
