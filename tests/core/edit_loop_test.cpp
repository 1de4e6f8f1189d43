// Typing, Backspace, Enter and cursor movement in the edit loop.
#include <gtest/gtest.h>

#include "platform/pc_keys.h"
#include "support/editor_rig.h"
#include "support/snapshot.h"

namespace vorlay::test {
namespace {

TEST(EditLoop, StartsBlankWithTheCursorInTheMiddle) {
  EditorRig rig;
  rig.Start();
  EXPECT_EQ(rig.Cursor(), std::make_pair(40, 13));
  EXPECT_EQ(RowText(rig.video, 13), "");
  EXPECT_EQ(rig.ed.state.currentAttr, 0x0E);
  EXPECT_EQ(rig.ed.state.frameStyle, 1);
}

TEST(EditLoop, TypedTextTakesTheColourOfTheCellItReplaces) {
  EditorRig rig;
  rig.Start();
  // Only columns 40 and 41 get 1Eh, so the "!" in column 42 lands on an untouched cell and shows
  // 07h. The current attribute, 0Eh at the start, plays no part in typing.
  Put(rig.video, 40, 13, "  ", 0x1E);
  rig.Keys("Hi!");
  rig.Run();
  EXPECT_EQ(RowText(rig.video, 13), std::string(39, ' ') + "Hi!");
  EXPECT_EQ(AttrRegion(rig.video, 40, 13, 42, 13), "1E1E07\n");
  EXPECT_EQ(rig.Cursor(), std::make_pair(43, 13));
}

}  // namespace
}  // namespace vorlay::test
