// Template field input driven by scripted keys: what each template position accepts,
// stepping with wrap-around and past template blanks in the direction of the last move,
// Backspace, the terminating keys, and what stays on the screen afterwards.
#include <gtest/gtest.h>

#include <string>

#include "support/key_script.h"
#include "support/screen_rig.h"
#include "support/snapshot.h"

namespace vorlay::test {
namespace {

// RunField lays a row of dots, queues the scripted keys, runs the field over the dots and packs
// what came back and what stayed on screen into an Outcome. The table tests compare that with
// their rows. The dots matter: a cell still showing one was not written by the field, although the
// returned text has a blank there. A script has to end with a terminating key and be used up
// exactly, or RunField records a failure.
constexpr int kFieldX = 25;
constexpr int kFieldY = 4;

struct Outcome {
  std::string result;
  std::uint8_t key = 0;  // the code of the key that ended the field
  int position = 0;  // the field position the cursor ends on, 1-based
  std::string field;  // the field's cells, shown in UTF-8
  // Two hex digits per field cell: 07 where the field has written nothing, 1E where it has.
  std::string attrs;
};

// Runs InputField at (25, 4) on a row of dots in 07h, typing in 1Eh. Fails the test if
// the field asks for more keys than the script holds or leaves keys unread.
Outcome RunField(std::string_view templ, std::string_view keys,
                 ScreenLib::FieldStart start = ScreenLib::FieldStart::kEditInPlace) {
  ScreenRig rig;
  Put(rig.video, 1, kFieldY, std::string(80, '.'));
  PushKeys(rig.console, keys);
  Outcome out;
  // Running out of keys is turned into a recorded failure, so the checks below still run and the
  // Outcome keeps its empty result and key 0.
  try {
    const ScreenLib::FieldInput field = rig.screen.InputField(kFieldX, kFieldY, templ, 0x1E, start);
    out.result = field.text;
    out.key = field.exitKey.Code();
  } catch (const ScriptExhausted&) {
    ADD_FAILURE() << "the field did not end within the script";
  }
  EXPECT_EQ(rig.console.Pending(), 0u) << "the field ended before the script did";
  EXPECT_EQ(rig.video.CursorY(), kFieldY);
  out.position = rig.video.CursorX() - kFieldX + 1;
  // The field's last column: five template characters from column 25 end at 29.
  const int last = kFieldX + static_cast<int>(templ.size()) - 1;
  // One cell either side of the field: nothing may land outside it.
  std::string row = TextRegion(rig.video, kFieldX - 1, kFieldY, last + 1, kFieldY);
  std::string attrs = AttrRegion(rig.video, kFieldX - 1, kFieldY, last + 1, kFieldY);
  EXPECT_EQ(row.substr(0, 1), ".");
  EXPECT_EQ(row.substr(row.size() - 2), ".\n");
  EXPECT_EQ(attrs.substr(0, 2), "07");
  EXPECT_EQ(attrs.substr(attrs.size() - 3), "07\n");
  // Cuts the left dot, the right dot and the newline, three bytes in all. What lies between may be
  // longer than the template, since a character such as ☼ takes several bytes in UTF-8; cutting
  // from both ends avoids counting cells.
  out.field = row.substr(1, row.size() - 3);
  // An attribute takes two digits, so two go in front and three, with the newline, behind:
  // "071E0707\n" leaves "1E07".
  out.attrs = attrs.substr(2, attrs.size() - 5);
  return out;
}

// With "DD/DD" and the keys 123/34, the 3 meets the literal and is refused, the slash is accepted,
// then 3 and 4 fill the rest and the cursor wraps to position 1. With "C C", typing a moves from
// position 1 past the template blank to 3, and Left goes back to 1, where b replaces a.
TEST(InputField, EditsTheFieldAndEndsOnATerminatingKey) {
  struct Row {
    const char* name;
    const char* templ;
    const char* keys;
    const char* result;
    std::uint8_t key;
    int position;
    const char* field;
    const char* attrs;
  };
  // Ctrl-O and Shift-Tab both carry the number 15, yet the first is typed into a C position and
  // the second ends the field, so the number alone cannot decide whether a key terminates.
  const Row rows[] = {
      {"typing into the last position wraps to the first", "II", "'12' Enter", "12", 13, 1, "12",
       "1E1E"},
      {"untyped positions stay blank in the result", "II", "1 Enter", "1 ", 13, 2, "1.", "1E07"},
      {"a refused key changes nothing", "II", "x Enter", "  ", 13, 1, "..", "0707"},
      {"Esc empties the result and leaves the typing shown", "CCC", "'ab' Esc",
       "", 27, 3, "ab.", "1E1E07"},
      {"Tab ends and keeps the result", "CC", "a Tab", "a ", 9, 2, "a.", "1E07"},
      {"Ctrl-Z ends", "CC", "CtrlZ", "  ", 26, 1, "..", "0707"},
      {"Shift-Tab ends with key 15", "CC", "a ShiftTab", "a ", 15, 2, "a.", "1E07"},
      {"Ctrl-O on a C position is a character", "CC", "\x0F Enter",
       "\x0F ", 13, 2, "☼.", "1E07"},
      {"Left on the first position goes to the last", "CCC", "Left z Enter",
       "  z", 13, 1, "..z", "07071E"},
      {"Right on the last position goes to the first", "CCC", "Right*3 y Enter",
       "y  ", 13, 2, "y..", "1E0707"},
      {"other extended keys change nothing", "CC", "Home End F1 Up Down Delete Enter",
       "  ", 13, 1, "..", "0707"},
      {"Backspace on the first position blanks the last", "CCC", "Backspace Enter",
       "   ", 13, 3, ".. ", "07071E"},
      {"Backspace blanks a typed character", "CCC", "'ab' Backspace Enter",
       "a  ", 13, 2, "a .", "1E1E07"},
      {"Backspace onto a D position moves without blanking", "CD", "Backspace Enter",
       "  ", 13, 2, "..", "0707"},
      {"Backspace onto a literal blanks it", "D/", "Backspace Enter", "  ", 13, 2, ". ", "071E"},
      {"typing steps over a template blank", "C C", "a Enter", "a  ", 13, 3, "a..", "1E0707"},
      {"Left steps back over a template blank", "C C", "a Left b Enter",
       "b  ", 13, 3, "b..", "1E0707"},
      {"Backspace steps back over a template blank", "C C", "Right Backspace Enter",
       "   ", 13, 1, " ..", "1E0707"},
      {"a leading template blank is skipped from the start and on wrapping", " C", "a Enter",
       " a", 13, 2, ".a", "071E"},
      {"Backspace wraps over a leading template blank", " C", "Backspace Enter",
       "  ", 13, 2, ". ", "071E"},
      {"a literal accepts only itself", "DD/DD", "'123/34' Enter",
       "12/34", 13, 1, "12/34", "1E1E1E1E1E"},
      {"a literal starts blank in the result", "D/", "5 Enter", "5 ", 13, 2, "5.", "1E07"},
      {"a lower-case letter is a literal", "Cx", "'aXx' Enter", "ax", 13, 1, "ax", "1E1E"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Outcome out = RunField(row.templ, row.keys);
    EXPECT_EQ(out.result, row.result);
    EXPECT_EQ(out.key, row.key);
    EXPECT_EQ(out.position, row.position);
    EXPECT_EQ(out.field, row.field);
    EXPECT_EQ(out.attrs, row.attrs);
  }
}

// The whole field is blanked in 1Eh at the first accepted character, provided no arrow or
// Backspace came before. For 'x1' on "II", x is refused and the dots stay; 1 then clears both
// cells and lands in the first, giving "1 ". After Right, x changes its own cell only and the dots
// around it remain.
TEST(InputField, TheFirstCharacterTypedOverASuggestionReplacesItWhole) {
  struct Row {
    const char* name;
    const char* templ;
    const char* keys;
    const char* result;
    const char* field;
    const char* attrs;
  };
  const Row rows[] = {
      {"a character blanks the whole field first", "CCC", "x Enter", "x  ", "x  ", "1E1E1E"},
      {"only the first one does", "CCC", "'xy' Enter", "xy ", "xy ", "1E1E1E"},
      {"Enter first keeps the suggestion", "CCC", "Enter", "   ", "...", "070707"},
      {"an arrow first edits it in place", "CCC", "Right x Enter", " x ", ".x.", "071E07"},
      {"Backspace first edits it in place", "CCC", "Backspace x Enter", "  x", "..x", "07071E"},
      {"a key the field refuses leaves it standing", "II", "'x1' Enter", "1 ", "1 ", "1E1E"},
      {"other extended keys leave it standing", "CC", "Home y Enter", "y ", "y ", "1E1E"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Outcome out = RunField(row.templ, row.keys, ScreenLib::FieldStart::kFirstKeyReplaces);
    EXPECT_EQ(out.result, row.result);
    EXPECT_EQ(out.field, row.field);
    EXPECT_EQ(out.attrs, row.attrs);
  }
}

TEST(InputField, EachTemplateCharacterAcceptsItsKeysOnly) {
  struct Row { const char* templ; const char* accepted; const char* refused; };
  const Row rows[] = {
      {"C", "a \x03\x0F\x7F\x80\xFF", ""},  // Ctrl-C arrives as 3 and is a character
      {"S", "+- ", "0a."},
      {"R", "09.+- ", "e,a"},
      {"I", "09 ", "-.a"},
      {"D", "09", " +a"},
      {"/", "/", "-a "},
      {"c", "c", "C "},
      {"5", "5", "6 "},
  };
  for (const Row& row : rows) {
    for (bool accept : {true, false}) {
      // The loop ends at the terminating zero, so the empty refused list of C runs no case at all.
      for (const char* k = accept ? row.accepted : row.refused; *k; ++k) {
        SCOPED_TRACE(std::string("template ") + row.templ + ", key " +
                     std::to_string(static_cast<unsigned char>(*k)));
        const Outcome out = RunField(row.templ, std::string("'") + *k + "' Enter");
        EXPECT_EQ(out.result, accept ? std::string(1, *k) : " ");
        // The attribute settles the case of a blank: accepted or refused, it leaves " " in the
        // result, but only an accepted one is written to the screen in 1Eh.
        EXPECT_EQ(out.attrs, accept ? "1E" : "07");
      }
    }
  }
}

// An empty template and one of blanks alone have no position for the cursor, and stepping on to
// the next editable one would find none. The call has to return before reading a key, moving the
// cursor or drawing.
TEST(InputField, ATemplateWithNothingToEditReturnsAtOnce) {
  for (const char* templ : {"", "   "}) {
    SCOPED_TRACE(std::string("\"") + templ + "\"");
    ScreenRig rig;
    rig.video.SetCursor(7, 7);
    // A key is left waiting so that an unwanted read would show as a pending count of 0.
    rig.console.PushText("a");
    const ScreenLib::FieldInput field = rig.screen.InputField(kFieldX, kFieldY, templ, 0x1E);
    EXPECT_EQ(field.text, "");
    EXPECT_EQ(field.exitKey, Key{}) << "no key was read";
    EXPECT_EQ(rig.Cursor(), std::make_pair(7, 7));
    EXPECT_EQ(rig.console.Pending(), 1u);
    EXPECT_EQ(CellChanges(Video{}, rig.video), "");
  }
}

}  // namespace
}  // namespace vorlay::test
