// The key decoder fed byte strings, decoded key names and elapsed time; keys are
// compared by name ("Up", "Alt-Q", "'a'") so a failing row reads as keys.
#include "terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace vorlay::test {
namespace {

// Scan codes as the PC keyboard gives them, written out independently of the decoder.
const std::map<int, std::string> kScanNames = {
    {15, "Shift-Tab"}, {16, "Alt-Q"}, {17, "Alt-W"}, {18, "Alt-E"}, {19, "Alt-R"},
    {20, "Alt-T"}, {21, "Alt-Y"}, {22, "Alt-U"}, {23, "Alt-I"}, {24, "Alt-O"}, {25, "Alt-P"},
    {30, "Alt-A"}, {31, "Alt-S"}, {32, "Alt-D"}, {33, "Alt-F"}, {34, "Alt-G"}, {35, "Alt-H"},
    {36, "Alt-J"}, {37, "Alt-K"}, {38, "Alt-L"}, {44, "Alt-Z"}, {45, "Alt-X"}, {46, "Alt-C"},
    {47, "Alt-V"}, {48, "Alt-B"}, {49, "Alt-N"}, {50, "Alt-M"}, {59, "F1"}, {60, "F2"},
    {61, "F3"}, {62, "F4"}, {63, "F5"}, {64, "F6"}, {65, "F7"}, {66, "F8"}, {67, "F9"},
    {68, "F10"}, {71, "Home"}, {72, "Up"}, {73, "PgUp"}, {75, "Left"}, {77, "Right"},
    {79, "End"}, {80, "Down"}, {81, "PgDn"}, {82, "Ins"}, {83, "Del"}, {115, "Ctrl-Left"},
    {116, "Ctrl-Right"}};

// The order of the tests matters: pointer events are picked out first, then extended keys by scan
// code, and what is left is a plain character code. Each kind has its own spelling, such as "press
// 10,5", "Alt-Q" or "'a'", so a key that arrives as the wrong kind shows up as a wrong name.
std::string KeyName(Key key) {
  if (key.IsPointer()) {
    // Whatever is neither a press nor a drag reads as "release", so a further PointerAction would
    // need its own branch here.
    const char* action = key.Action() == PointerAction::kPress  ? "press"
                         : key.Action() == PointerAction::kDrag ? "drag"
                                                                : "release";
    return std::string(action) + " " + std::to_string(key.X()) + "," + std::to_string(key.Y());
  }
  if (key.IsExtended()) {
    // A scan code absent from the map is spelled out instead of failing the lookup: 84 would give
    // "0,84", which then shows in the mismatch.
    const auto found = kScanNames.find(key.Code());
    return found != kScanNames.end() ? found->second : "0," + std::to_string(key.Code());
  }
  // These codes must be named before the range test below. 8, 9 and 13 lie within 1 to 26 and
  // would otherwise read "Ctrl-H", "Ctrl-I" and "Ctrl-M", while 27 lies outside both ranges and
  // would read "code 27".
  switch (key.Code()) {
    case 8: return "Backspace";
    case 9: return "Tab";
    case 13: return "Enter";
    case 27: return "Esc";
    default: break;
  }
  // Code 1 is the letter A, so code 19 gives 'A' + 18, "Ctrl-S".
  if (key.Code() >= 1 && key.Code() <= 26) return std::string("Ctrl-") + static_cast<char>('A' + key.Code() - 1);
  // 127 is left out because it has no printable form; it falls through to "code 127".
  if (key.Code() >= 32 && key.Code() < 127) return std::string("'") + static_cast<char>(key.Code()) + "'";
  // Characters from the upper half of the code page end up here, as do 0 and 28 to 31. The é in
  // the table arrives as 130 and is compared as "code 130".
  return "code " + std::to_string(key.Code());
}

// Only a finished key adds to the list. A step that wants more bytes and a step that drops its
// input both leave it unchanged, so an empty result alone cannot tell waiting from dropped; the
// timed test asks Pending() for that.
void Collect(const DecodeStep& step, std::string& names) {
  if (step.kind != DecodeStep::Kind::kKey) return;
  // The space goes before every name but the first, so the expected strings carry no trailing
  // space.
  if (!names.empty()) names += ' ';
  names += KeyName(step.key);
}

// Feeds every byte, then lets the Esc delay pass so a pending prefix is settled.
std::string Decode(std::string_view bytes) {
  // Each call has its own decoder, so a prefix left over from one row cannot change the next.
  KeyDecoder decoder;
  std::string names;
  // Plain char may be signed. The cast makes the value 0 to 255 explicit, so "\xc3" goes in as 195
  // whatever the platform.
  for (char byte : bytes) Collect(decoder.Feed(static_cast<std::uint8_t>(byte)), names);
  // Idle hands back a single step, so at most one key can come out of the closing quiet. For two
  // Esc bytes the first "Esc" comes from feeding the second byte, and the second one comes from
  // here.
  Collect(decoder.Idle(1000), names);
  return names;
}

struct BytesCase {
  const char* name;
  // A std::string and not a pointer, because one row begins with a NUL byte: it is built with an
  // explicit length of 6, where a plain literal would be taken as empty. The row with 40 digits is
  // also put together at run time.
  std::string input;
  // Key names joined by single spaces, or "" when the bytes must give no key at all.
  const char* expected;
};

// Many rows end in a plain x: a lone 'x' in the result shows both that the odd input gave no key
// and that the decoder was ready for the next one. Literals such as "\x1b" "e" are split because a
// hex escape swallows every hex digit after it, so "\x1be" would be one escape. In the pointer
// rows 52 is 32 + 16 + 4, a drag with modifiers held, hence "drag 3,3". In the last row the three
// bytes after the second ESC [ M are ESC, [ and A, which must not come out as Up.
const BytesCase kBytesCases[] = {
    {"printable ASCII", "aZ~ 0", "'a' 'Z' '~' ' ' '0'"},
    {"Enter as CR or LF", "\r\n", "Enter Enter"},
    {"Backspace as BS or DEL", "\x08\x7f", "Backspace Backspace"},
    {"Tab", "\t", "Tab"},
    {"Ctrl letters", "\x01\x13\x0f\x1a\x03", "Ctrl-A Ctrl-S Ctrl-O Ctrl-Z Ctrl-C"},
    {"NUL and Ctrl-\\ ... Ctrl-_ mean nothing", std::string("\0\x1c\x1d\x1e\x1fx", 6), "'x'"},
    {"lone Esc", "\x1b", "Esc"},
    {"two Esc keys", "\x1b\x1b", "Esc Esc"},
    {"UTF-8 characters of the code page", "\xc3\xa9\xe2\x96\x91\xc2\xa0\xe2\x95\xac",
     "code 130 code 176 code 255 code 206"},
    {"symbols of codes below 32 are no keys (a pasted arrow is not Esc)",
     "\xe2\x98\xba\xe2\x86\x90\xe2\x99\xaax", "'x'"},
    {"Unicode outside the code page is ignored", "\xe2\x82\xac\xe4\xb8\xad\xf0\x9f\x98\x80x", "'x'"},
    {"bytes that never start UTF-8", "\xff\xfe\xc0\xc1\xf5x", "'x'"},
    {"stray continuation bytes", "\x80\xbfx", "'x'"},
    {"overlong encoding", "\xc0\xaf\xe0\x80\xafx", "'x'"},
    {"surrogate", "\xed\xa0\x80x", "'x'"},
    {"past U+10FFFF", "\xf4\x90\x80\x80x", "'x'"},
    {"character cut short by the next key", "\xc3x\xe2\x96y", "'x' 'y'"},
    {"character cut short at the end", "\xe2\x96", ""},
    {"Up in CSI and SS3 forms", "\x1b[A\x1bOA", "Up Up"},
    {"Down", "\x1b[B\x1bOB", "Down Down"},
    {"Right", "\x1b[C\x1bOC", "Right Right"},
    {"Left", "\x1b[D\x1bOD", "Left Left"},
    {"Home: xterm, VT220, rxvt", "\x1b[H\x1bOH\x1b[1~\x1b[7~", "Home Home Home Home"},
    {"End: xterm, VT220, rxvt", "\x1b[F\x1bOF\x1b[4~\x1b[8~", "End End End End"},
    {"PgUp PgDn Ins Del", "\x1b[5~\x1b[6~\x1b[2~\x1b[3~", "PgUp PgDn Ins Del"},
    {"Shift-Tab", "\x1b[Z", "Shift-Tab"},
    {"Ctrl-Left: xterm, old xterm, rxvt, SS3", "\x1b[1;5D\x1b[5D\x1bOd\x1bO5D",
     "Ctrl-Left Ctrl-Left Ctrl-Left Ctrl-Left"},
    {"Ctrl-Right: xterm, old xterm, rxvt, SS3", "\x1b[1;5C\x1b[5C\x1bOc\x1bO5C",
     "Ctrl-Right Ctrl-Right Ctrl-Right Ctrl-Right"},
    {"F1-F4 xterm", "\x1bOP\x1bOQ\x1bOR\x1bOS", "F1 F2 F3 F4"},
    {"F1-F4 VT220 and rxvt", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~", "F1 F2 F3 F4"},
    {"F1-F5 Linux console", "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", "F1 F2 F3 F4 F5"},
    {"F5-F10", "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~", "F5 F6 F7 F8 F9 F10"},
    {"Alt-letters of the top row", "\x1bq\x1bw\x1b" "e\x1br\x1bt\x1by\x1bu\x1bi\x1bo\x1bp",
     "Alt-Q Alt-W Alt-E Alt-R Alt-T Alt-Y Alt-U Alt-I Alt-O Alt-P"},
    {"Alt-letters of the middle row", "\x1b" "a\x1bs\x1b" "d\x1b" "f\x1bg\x1bh\x1bj\x1bk\x1bl",
     "Alt-A Alt-S Alt-D Alt-F Alt-G Alt-H Alt-J Alt-K Alt-L"},
    {"Alt-letters of the bottom row", "\x1bz\x1bx\x1b" "c\x1bv\x1b" "b\x1bn\x1bm",
     "Alt-Z Alt-X Alt-C Alt-V Alt-B Alt-N Alt-M"},
    {"Alt with Shift is the same letter", "\x1bQ\x1bX", "Alt-Q Alt-X"},
    {"Alt-digits stand for F-keys", "\x1b" "1\x1b" "5\x1b" "9\x1b" "0", "F1 F5 F9 F10"},
    {"Alt with other keys means nothing", "\x1b.\x1b\r\x1b\x7f\x1b\xc3\xa9x", "'x'"},
    {"unknown CSI sequences", "\x1b[99z\x1b[1;2A\x1b[?1;2c\x1b[200~\x1b[2$x", "'x'"},
    {"unknown SS3 sequences", "\x1bO5Z\x1bOxx", "'x'"},
    {"an overlong sequence is dropped to its end",
     "\x1b[" + std::string(40, '1') + "~x", "'x'"},
    {"a control byte inside a sequence ends it", "\x1b[1\x01", "Ctrl-A"},
    {"Esc inside a sequence starts a new one", "\x1b[1\x1b[A", "Up"},
    {"ESC O alone is Alt-O", "\x1bO", "Alt-O"},
    {"ESC [ alone means nothing", "\x1b[", ""},
    {"the left button pressed, moved while held and let go (SGR reports)",
     "\x1b[<0;10;5M\x1b[<32;11;5M\x1b[<32;12;6M\x1b[<0;12;6m", "press 10,5 drag 11,5 drag 12,6 release 12,6"},
    {"with Shift, Alt or Ctrl held", "\x1b[<4;1;1M\x1b[<8;2;2M\x1b[<16;80;25M\x1b[<52;3;3M",
     "press 1,1 press 2,2 press 80,25 drag 3,3"},
    {"other buttons, the wheel and moves with no button held mean nothing",
     "\x1b[<1;5;5M\x1b[<2;5;5M\x1b[<2;5;5m\x1b[<64;5;5M\x1b[<65;5;5M\x1b[<35;5;5M\x1b[<128;5;5M\x1b[<32;5;5mx",
     "'x'"},
    {"cells beyond the design, the information row among them, mean nothing",
     "\x1b[<0;81;5M\x1b[<0;5;26M\x1b[<0;0;5M\x1b[<0;5;0m\x1b[<0;300;100M\x1b[<0;9999;9999Mx", "'x'"},
    {"reports of the wrong shape are dropped whole, never typed",
     "\x1b[<0;5M\x1b[<0;5;5;5M\x1b[<;5;5M\x1b[<0;-5;5M\x1b[<00000;5;5M\x1b[<0;5;5Ax", "'x'"},
    {"a report cut off by another", "\x1b[<0;5\x1b[<0;6;7M", "press 6,7"},
    {"an old-style (X10) report's three bytes go with it, whatever they are", "\x1b[M !!\x1b[M\x1b[Ax", "'x'"},
};

// Each row is decoded on its own and the whole list of names is compared, so an extra key fails a
// row just as a missing one does.
TEST(KeyDecoder, DecodesByteStrings) {
  for (const BytesCase& c : kBytesCases) {
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the row's name
    // tells which one it was.
    EXPECT_EQ(Decode(c.input), c.expected) << c.name;
  }
}

// One key name as the terminal library spells it. The name is both the input and the label printed
// on failure.
struct NamedCase {
  const char* name;
  const char* expected;
};

// Several names may lead to one key: KEY_HOME, KEY_A1 and KEY_FIND all give "Home". An empty
// expectation means the name gives no key, as with KEY_F(11), one past the last function key the
// scan code map knows.
const NamedCase kNamedCases[] = {
    {"KEY_UP", "Up"},           {"KEY_DOWN", "Down"},         {"KEY_LEFT", "Left"},
    {"KEY_RIGHT", "Right"},     {"KEY_HOME", "Home"},         {"KEY_END", "End"},
    {"KEY_PPAGE", "PgUp"},      {"KEY_NPAGE", "PgDn"},        {"KEY_IC", "Ins"},
    {"KEY_DC", "Del"},          {"KEY_BTAB", "Shift-Tab"},    {"KEY_A1", "Home"},
    {"KEY_C3", "PgDn"},         {"KEY_FIND", "Home"},         {"KEY_SELECT", "End"},
    {"kLFT5", "Ctrl-Left"},     {"kRIT5", "Ctrl-Right"},      {"KEY_BACKSPACE", "Backspace"},
    {"KEY_ENTER", "Enter"},     {"KEY_F(1)", "F1"},           {"KEY_F(10)", "F10"},
    {"KEY_F(11)", ""},          {"kUP5", ""},                 {"KEY_MOUSE", ""},
};

// Named keys skip the byte parser's input but yield the same DecodeStep, so Collect and KeyName
// serve both routes.
TEST(KeyDecoder, DecodesKeysTheTerminalLibraryNamed) {
  for (const NamedCase& c : kNamedCases) {
    // Built anew for each row, so that every name meets a decoder with nothing pending. Names that
    // arrive in the middle of a prefix are covered by the timed rows.
    KeyDecoder decoder;
    std::string names;
    Collect(decoder.FeedNamedKey(c.name), names);
    EXPECT_EQ(names, c.expected) << c.name;
  }
}

// Timed input: bytes, named keys and quiet periods in the order they happen.
struct Bytes {
  // A view of a string literal, which lives as long as the program. Built from a plain literal it
  // ends at the first NUL, so a row that needs a NUL byte must give the length itself.
  std::string_view bytes;
};
struct Named {
  std::string_view name;
};
struct Quiet {
  // Milliseconds since the previous event. Quiet periods in a row add up until another byte
  // arrives.
  int ms;
};
using Event = std::variant<Bytes, Named, Quiet>;

// A row is a little timeline, and the test checks both the keys it yields and whether something is
// still held back at its end.
struct TimedCase {
  const char* name;
  // Applied strictly in this order; the same bytes with a different pause between them can mean
  // different keys.
  std::vector<Event> events;
  const char* expected;
  // Whether a prefix is still waiting after the last event. Unlike Decode, the test adds no
  // closing quiet period, so a row may end in the middle of a sequence.
  bool pendingAfter;
};

// The rows assume the delay of 25 ms that the test sets, and lie just to either side of it: 24
// still waits, 26 settles, and 10 + 10 + 6 settles too. In the row with two pauses of 20 ms the
// total is 40, yet the sequence survives because each byte starts the count again. Once a sequence
// has got past ESC [ the limit is far longer: 500 ms is fine, 999 still waits and 1001 drops it.
// Neither limit is tested at its exact value.
const TimedCase kTimedCases[] = {
    {"lone Esc at 24 ms still waits", {Bytes{"\x1b"}, Quiet{24}}, "", true},
    {"lone Esc at 26 ms is Esc", {Bytes{"\x1b"}, Quiet{26}}, "Esc", false},
    {"quiet periods add up", {Bytes{"\x1b"}, Quiet{10}, Quiet{10}, Quiet{6}}, "Esc", false},
    {"a key at 24 ms makes Alt", {Bytes{"\x1b"}, Quiet{24}, Bytes{"q"}}, "Alt-Q", false},
    {"a key at 26 ms follows Esc", {Bytes{"\x1b"}, Quiet{26}, Bytes{"q"}}, "Esc 'q'", false},
    {"the delay counts from the latest byte", {Bytes{"\x1b["}, Quiet{20}, Bytes{"1"}, Quiet{20}, Bytes{"~"}},
     "Home", false},
    {"a sequence under way waits for a slow link", {Bytes{"\x1b[1"}, Quiet{500}, Bytes{"~"}}, "Home", false},
    {"a mouse report torn in two is one report", {Bytes{"\x1b[<0;1"}, Quiet{400}, Bytes{"0;5M"}}, "press 10,5",
     false},
    {"a torn old-style report still takes its bytes", {Bytes{"\x1b[M "}, Quiet{400}, Bytes{"!!x"}}, "'x'", false},
    {"a stalled sequence is dropped after a second", {Bytes{"\x1b[<0;1"}, Quiet{999}}, "", true},
    {"and what follows it is read afresh", {Bytes{"\x1b[<0;1"}, Quiet{1001}, Bytes{"x"}}, "'x'", false},
    {"a stalled character is dropped", {Bytes{"\xe2\x96"}, Quiet{26}, Bytes{"x"}}, "'x'", false},
    {"quiet with nothing pending does nothing", {Quiet{1000}, Bytes{"a"}, Quiet{1000}}, "'a'", false},
    {"Esc then a decoded key is a meaningless Alt", {Bytes{"\x1b"}, Named{"KEY_UP"}}, "", false},
    {"a decoded key ends a partial sequence", {Bytes{"\x1b[1"}, Named{"KEY_UP"}}, "Up", false},
    {"the second of two Esc keys waits", {Bytes{"\x1b\x1b"}, Quiet{5}}, "Esc", true},
};

// No clock is involved: time passes only through Idle, so the rows give the same result on a slow
// machine.
TEST(KeyDecoder, SettlesEscByElapsedTime) {
  for (const TimedCase& c : kTimedCases) {
    // The delay is given explicitly so that the 24 and 26 ms rows do not hang on the decoder's
    // default.
    KeyDecoder decoder(25);
    std::string names;
    for (const Event& event : c.events) {
      // The last branch takes the event to be a Quiet, and std::get throws if it is not; a new
      // alternative in Event needs its own branch before it.
      if (const auto* bytes = std::get_if<Bytes>(&event)) {
        for (char byte : bytes->bytes) Collect(decoder.Feed(static_cast<std::uint8_t>(byte)), names);
      } else if (const auto* named = std::get_if<Named>(&event)) {
        Collect(decoder.FeedNamedKey(named->name), names);
      } else {
        Collect(decoder.Idle(std::get<Quiet>(event).ms), names);
      }
    }
    EXPECT_EQ(names, c.expected) << c.name;
    // Needed beside the names: "lone Esc at 24 ms" and "Esc then a decoded key" both yield "", but
    // the first is still waiting and the second is finished.
    EXPECT_EQ(decoder.Pending(), c.pendingAfter) << c.name;
  }
}

// Walks one decoder through a growing prefix and reads the time left at each stage. The steps
// build on each other, so their order cannot be changed.
TEST(KeyDecoder, TellsHowLongAPrefixMayStillWait) {
  KeyDecoder decoder(25);
  // With nothing pending there is nothing to wait for, and the answer is 0.
  EXPECT_EQ(decoder.MsUntilSettled(), 0);
  EXPECT_EQ(decoder.Feed(0x1b).kind, DecodeStep::Kind::kNeedMore);
  // Uses up 10 of the 25 ms, which leaves 15. The step it returns is not needed, since the Esc is
  // not settled yet.
  decoder.Idle(10);
  EXPECT_EQ(decoder.MsUntilSettled(), 15);
  // A new byte starts the delay afresh: the wait is the full 25 again, not the 15 that were left.
  decoder.Feed('[');
  EXPECT_EQ(decoder.MsUntilSettled(), 25);
  // From this byte on the longer limit applies, so a report torn apart by a slow link is not given
  // up after 25 ms.
  decoder.Feed('<');
  EXPECT_EQ(decoder.MsUntilSettled(), kTornSequenceMs) << "a sequence under way waits longer";
}

}  // namespace
}  // namespace vorlay::test
