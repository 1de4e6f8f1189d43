// The half-block brush's pixel rules on single cells: which of 223, 220, 219 and the blank a
// cell becomes, in which colours, when one of its two pixels is painted.
#include "tools/half_blocks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace vorlay::test {
namespace {

// Checks PaintHalf against a table of hand-written results and then reads the results back through
// HalvesOf. The first check fixes the exact character and attribute, the second the two colours a
// viewer sees, so an encoding that looks right but differs from the table still fails. Describe
// turns a cell into text such as "223/14", so a failed comparison prints readable values.
std::string Describe(CellBytePair cell) {
  char text[16];
  std::snprintf(text, sizeof text, "%d/%02X", cell.code, cell.attr);
  return text;
}

// An attribute holds the foreground in its low four bits and the background above them. 223 shows
// the foreground in the upper half, 220 in the lower, 219 in both, and a blank in neither: 223
// with 0x14 is colour 4 over colour 1.
struct PixelCase {
  const char* name;
  CellBytePair before;
  bool upper;
  int colour;
  bool ice;
  CellBytePair after;
};

constexpr std::uint8_t kBlank = 0x20;

// A cell that becomes a blank or a full block keeps its old attribute: 223/14 with its upper half
// painted 1 gives 20h with 0x14, not 0x11.
const PixelCase kPixelCases[] = {
    {"upper pixel on a blank: an upper half block over the blank's background", {kBlank, 0x17}, true, 4, false,
     {223, 0x14}},
    {"lower pixel on a blank: a lower half block", {kBlank, 0x17}, false, 14, false, {220, 0x1E}},
    {"any other character reads as its background", {'A', 0x1E}, true, 4, false, {223, 0x14}},
    {"the other half in the painted colour: a full block", {223, 0x14}, false, 4, false, {219, 0x14}},
    {"both halves in the background: a blank", {223, 0x14}, true, 1, false, {kBlank, 0x14}},
    {"the lower half of a lower block made like the upper: a blank", {220, 0x4E}, false, 4, false,
     {kBlank, 0x4E}},
    {"the upper half of a lower block made like it: a full block", {220, 0x4E}, true, 14, false, {219, 0x4E}},
    {"a full block split: the other half becomes the background", {219, 0x14}, true, 2, false, {223, 0x42}},
    {"a pixel already in its colour changes nothing", {223, 0x14}, true, 4, false, {223, 0x14}},
    {"a blank painted in its own background stays as it is", {kBlank, 0x17}, false, 1, false, {kBlank, 0x17}},
    {"a bright other half stays the foreground: the painted pixel is the background", {223, 0x1C}, false, 2,
     false, {223, 0x2C}},
    {"two bright halves without iCE colours: the other loses its bright bit", {219, 0x1C}, false, 14, false,
     {220, 0x4E}},
    {"in blink mode bit 7 stays blink", {kBlank, 0x97}, true, 4, false, {223, 0x94}},
    {"with iCE colours bit 7 is the background's bright bit", {kBlank, 0x90}, true, 12, true, {223, 0x9C}},
    {"with iCE colours two bright halves both show", {219, 0x1C}, false, 14, true, {220, 0xCE}},
    {"with iCE colours a bright blank painted in its colour stays a blank", {kBlank, 0x9F}, true, 9, true,
     {kBlank, 0x9F}},
};

TEST(HalfBlocks, APaintedPixelGivesTheCellWhatAViewerDrawsForBothHalves) {
  for (const PixelCase& c : kPixelCases) {
    const CellBytePair after = PaintHalf(c.before, c.upper, c.colour, c.ice);
    EXPECT_EQ(Describe(after), Describe(c.after)) << c.name;
    const Halves halves = HalvesOf(after, c.ice);
    const Halves before = HalvesOf(c.before, c.ice);
    // Without iCE colours only the foreground can hold colours 8 to 15. Painting the lower half of
    // 219/1C in 14 gives 220/4E, where the upper half falls from 12 to 4.
    const bool bright = !c.ice && (c.colour & 8) != 0 && ((c.upper ? before.lower : before.upper) & 8) != 0;
    if (bright) continue;  // the one case where the other half cannot be kept
    EXPECT_EQ(c.upper ? halves.upper : halves.lower, c.colour) << c.name << ": the painted pixel";
    EXPECT_EQ(c.upper ? halves.lower : halves.upper, c.upper ? before.lower : before.upper)
        << c.name << ": the other pixel";
  }
}

}  // namespace
}  // namespace vorlay::test
