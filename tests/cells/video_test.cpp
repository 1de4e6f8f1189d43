// The cell buffer's edges: reads outside the 4000 bytes give blanks in 07h, writes there
// are dropped, and block copies and fills keep exactly their inside part.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cells/video.h"
#include "screen/screen_image.h"
#include "support/snapshot.h"

namespace vorlay::test {
namespace {

// Cell i holds 'a' + i mod 26 in 1Eh: row 1 reads "abcd...", cell 1997 is 'v', 1998 'w', 1999 'x'.
CellBytes Lettered() {
  CellBytes bytes{};
  for (int i = 0; i < kScreenBytes / 2; ++i) {
    bytes[2 * i] = static_cast<std::uint8_t>('a' + i % 26);
    bytes[2 * i + 1] = 0x1E;
  }
  return bytes;
}

TEST(Video, ReadsOutsideTheBufferGiveBlanksInTheConsoleAttribute) {
  struct Row { int offset; std::uint8_t byte; std::uint16_t word; };
  const Row rows[] = {
      {-2, 0x20, 0x0720}, {-1, 0x07, 0x2007}, {4000, 0x20, 0x0720},
      {4001, 0x07, 0x2007}, {1 << 20, 0x20, 0x0720},
      {3999, 0x5A, 0x205A},  // the last attribute, then the blank beyond it
  };
  Video video;
  video.WriteByte(3999, 0x5A);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.offset);
    EXPECT_EQ(video.ReadByte(row.offset), row.byte);
    EXPECT_EQ(video.ReadWord(row.offset), row.word);
  }
}

// Each write also changes the version of exactly the rows it reached, the renderer's
// clue to which rows it must look at.
TEST(Video, WritesKeepOnlyWhatLandsInsideTheBufferAndMarkTheRowsTheyReach) {
  const CellBytes source = Lettered();
  struct Row { const char* name; std::function<void(Video&)> write; const char* changes; const char* rows; };
  const Row rows[] = {
      {"byte past the end", [](Video& v) { v.WriteByte(4000, 0x41); }, "", ""},
      {"byte before the start", [](Video& v) { v.WriteByte(-1, 0x41); }, "", ""},
      {"word over the end", [](Video& v) { v.WriteWord(3999, 0x1E5A); }, "80,25 . 5A\n", "25 "},
      {"word over the start", [](Video& v) { v.WriteWord(-1, 0x415A); }, "1,1 A 70\n", "1 "},
      {"block over the end", [&](Video& v) { v.WriteBlock(3996, source, 0, 8); },
       "79,25 a 1E\n80,25 b 1E\n", "25 "},
      {"block over the start", [&](Video& v) { v.WriteBlock(-4, source, 0, 8); },
       "1,1 c 1E\n2,1 d 1E\n", "1 "},
      {"block taken past the source's end", [&](Video& v) { v.WriteBlock(0, source, 3996, 8); },
       "1,1 w 1E\n2,1 x 1E\n3,1   07\n4,1   07\n", "1 "},
      {"block taken before the source's start", [&](Video& v) { v.WriteBlock(0, source, -2, 4); },
       "1,1   07\n2,1 a 1E\n", "1 "},
      {"block across rows", [&](Video& v) { v.WriteBlock(CellOffset(80, 2), source, 0, 4); },
       "80,2 a 1E\n1,3 b 1E\n", "2 3 "},
      {"block wholly outside", [&](Video& v) { v.WriteBlock(4000, source, 0, 4000); }, "", ""},
      {"empty and negative blocks", [&](Video& v) {
         v.WriteBlock(0, source, 0, 0);
         v.WriteBlock(0, source, 0, -6);
       }, "", ""},
      {"fill from before the start", [](Video& v) { v.FillCells(-2, 0x1E5A, 2); }, "1,1 Z 1E\n", "1 "},
      {"fill of a huge count stops at the end", [](Video& v) { v.FillCells(3996, 0x1E5A, 1 << 30); },
       "79,25 Z 1E\n80,25 Z 1E\n", "25 "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Video before;
    before.FillCells(0, 0x702E, 2000);  // '.' in 70h, so blanks in 07h show as changes
    Video after = before;
    row.write(after);
    EXPECT_EQ(CellChanges(before, after), row.changes);
    std::string reached;
    for (int y = 1; y <= kScreenRows; ++y) {
      if (after.RowVersion(y) != before.RowVersion(y)) reached += std::to_string(y) + " ";
    }
    EXPECT_EQ(reached, row.rows);
  }
}

// Every reader's mark tells its own rows: the few newest from what the buffer keeps, an
// older one from the rows' versions, and the two ways must agree.
TEST(Video, RowsWrittenSinceAMarkAreThoseWrittenAfterItWhateverMarksCameBetween) {
  const CellBytes source = Lettered();
  Video video;
  std::vector<WriteMark> marks;
  std::vector<std::uint32_t> expected;
  auto write = [&](int row) {
    video.WriteByte(CellOffset(5, row), 'x');
    for (std::uint32_t& rows : expected) rows |= 1U << (row - 1);
  };
  auto mark = [&] {
    marks.push_back(video.Mark());
    expected.push_back(0);
  };
  mark();
  EXPECT_EQ(video.RowsWrittenSince(marks[0]), 0U) << "nothing written yet";
  EXPECT_EQ(video.Mark(), marks[0]) << "no write between: the same mark";
  write(3);
  mark();
  write(25);
  video.WriteBlock(CellOffset(1, 7), source, 0, 4 * kScreenColumns + 2);  // rows 7 and 8, one cell of 9
  for (std::uint32_t& rows : expected) rows |= 0b111U << 6;
  mark();
  write(1);
  for (int more = 0; more < 6; ++more) {  // enough marks that the first ones are no longer kept
    mark();
    write(10 + more);
  }
  video.FillCells(CellOffset(80, 24), 0x1E41, 1);
  for (std::uint32_t& rows : expected) rows |= 1U << 23;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    SCOPED_TRACE("mark " + std::to_string(i));
    EXPECT_EQ(video.RowsWrittenSince(marks[i]), expected[i]);
  }
}

TEST(Video, WholeScreenBlockCopiesEveryByte) {
  const CellBytes source = Lettered();
  Video video;
  video.WriteBlock(0, source, 0, kScreenBytes);
  EXPECT_EQ(video.Bytes(), source);
}

TEST(Video, CopiesWithinOneBufferSurviveOverlap) {
  struct Row { const char* name; int from, to, count; const char* changes; };
  const Row rows[] = {
      {"one cell right", 0, 2, 6, "2,1 a 1E\n3,1 b 1E\n4,1 c 1E\n"},
      {"one cell right, over the end", 3994, 3996, 8, "79,25 v 1E\n80,25 w 1E\n"},
      {"one cell left, over the start", 2, -2, 8, "1,1 c 1E\n2,1 d 1E\n3,1 e 1E\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScreenImage before{Lettered()};
    ScreenImage after = before;
    CopyCellBytes(after.bytes, row.from, after.bytes, row.to, row.count);
    EXPECT_EQ(CellChanges(before, after), row.changes);
  }
}

TEST(Video, ClearBlanksTheScreenAndHomesTheCursorFromRow26) {
  Video video;
  video.FillCells(0, 0x1E41, 2000);
  video.SetCursor(1, 26);
  EXPECT_EQ(video.CursorY(), 26);
  video.Clear();
  EXPECT_EQ(CellChanges(Video{}, video), "");
  EXPECT_EQ(std::make_pair(video.CursorX(), video.CursorY()), std::make_pair(1, 1));
}

}  // namespace
}  // namespace vorlay::test
