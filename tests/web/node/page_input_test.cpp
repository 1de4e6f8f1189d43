// Event numbers from the page to keys and pointer events, and files from the disk to working files.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "formats/formats.h"
#include "formats/format_test_util.h"
#include "web/opened_file.h"
#include "web/page_events.h"

namespace vorlay::web {
namespace {

// Bits 16 and up give the kind of event, 1 for a key; bit 8 marks an extended key and the low byte
// is the code. Hence 0x10000 | 13 is Enter, while the same code with 0x10100 would be an extended
// key.
TEST(PageEvents, KeyEventsCarryACharacterOrAnExtendedKey) {
  struct Case {
    int word;
    std::optional<Key> key;
  };
  const Case cases[] = {
      {0x10000 | 'a', Key::Char('a')},
      {0x10000 | 13, key::kEnter},
      {0x10000 | 0xFF, Key::Char(0xFF)},
      {0x10100 | scan::kF1, key::kF1},
      {0x10100 | scan::kAltW, key::kAltW},
      {kNoEvent, std::nullopt},
      {0x30000 | 'a', std::nullopt},  // a kind the editor does not read
  };
  for (const Case& c : cases) EXPECT_EQ(KeyOfEvent(c.word), c.key) << std::hex << c.word;
}

// Column in bits 0-7, row in bits 8-13, action in bits 14-15, as web/pointer.js packs them.
TEST(PageEvents, PointerEventsCarryAnActionOnADesignCell) {
  // Take 0x25950: kind 2, column 0x50 = 80, then 0x59 splits into action 1, a drag, and row 0x19 =
  // 25. The refused words lie just outside the 80 by 25 design or use the spare action, so each
  // limit is tried by itself.
  struct Case {
    int word;
    std::optional<Key> key;
  };
  const Case cases[] = {
      {0x20101, Key::Pointer(PointerAction::kPress, 1, 1)},
      {0x25950, Key::Pointer(PointerAction::kDrag, 80, 25)},
      {0x28D28, Key::Pointer(PointerAction::kRelease, 40, 13)},
      {0x2C101, std::nullopt},  // action 3 is none
      {0x20100, std::nullopt},  // column 0
      {0x20151, std::nullopt},  // column 81
      {0x20001, std::nullopt},  // row 0
      {0x21A01, std::nullopt},  // row 26, the information row
      {0x18D28, Key::Extended(0x28)},  // the bits of a release at (40,13), but of a key
  };
  // The word is printed in hex because its fields can be read off the digits.
  for (const Case& c : cases) EXPECT_EQ(KeyOfEvent(c.word), c.key) << std::hex << c.word;
}

// Only the first and the last cell are set, so a conversion that shifts the cells or cuts off the
// end gives different bytes.
formats::Record Design() {
  formats::Record record = formats::BlankRecord();
  record[0] = 'V';
  record[1] = 0x1E;
  record[formats::kRecordBytes - 2] = 0xDB;
  record[formats::kRecordBytes - 1] = 0x4F;
  return record;
}

std::string RecordBytes(const formats::Record& record) { return std::string(record.begin(), record.end()); }

// A span owns nothing: the string must outlive its use. A temporary passed inside the call to
// OpenForEditing lasts until that call returns.
std::span<const std::uint8_t> Span(const std::string& bytes) { return test::Bytes(bytes); }

TEST(OpenForEditing, AScreenFileNeedsNoConversion) {
  // A screen file is plain records one after another, so joining two of them makes a file of two
  // screens.
  const std::string two = RecordBytes(Design()) + RecordBytes(formats::BlankRecord());
  const OpenedFile opened = OpenForEditing("dir/SCREENS.SCR", Span(two));
  EXPECT_EQ(opened.convertedName, "");
  EXPECT_EQ(opened.converted, "");
  EXPECT_EQ(opened.message, "SCREENS.SCR: 2 screens; read it with Alt-R") << "the name without its folders";
}

TEST(OpenForEditing, TextArtBecomesAScreenFileBesideTheOriginalsName) {
  const formats::Record design = Design();
  struct Case {
    formats::Format format;
    const char* name;
  };
  for (const Case& c : {Case{formats::Format::kAnsi, "art.ans"}, Case{formats::Format::kBin, "art.bin"},
                        Case{formats::Format::kXBin, "art.xb"}}) {
    // The input is made by the program's own exporter, so this is a round trip: the cells go out
    // in each format and must come back byte for byte.
    const formats::ExportResult exported = formats::Export(c.format, {&design, 1}, {});
    ASSERT_EQ(exported.error, "") << c.name;
    const OpenedFile opened = OpenForEditing(c.name, Span(exported.bytes));
    EXPECT_EQ(opened.convertedName, "art.scr") << c.name;
    EXPECT_EQ(opened.converted, RecordBytes(design)) << c.name << ": the cells, without SAUCE";
    EXPECT_NE(opened.message.find("1 screen in the screen file art.scr"), std::string::npos) << opened.message;
  }
}

TEST(OpenForEditing, ALetteringFontIsKeptForAltT) {
  std::ifstream in("/usr/share/figlet/standard.flf", std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration. If the file cannot be opened the string is empty, and the next check fails the
  // test instead of skipping it.
  const std::string font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(font.empty()) << "Debian's figlet font standard.flf";
  const OpenedFile opened = OpenForEditing("standard.flf", Span(font));
  EXPECT_EQ(opened.convertedName, "");
  EXPECT_EQ(opened.message, "standard.flf: a lettering font; Alt-T offers it");
}

TEST(OpenForEditing, TextArtTheFormatsRefuseGivesNoConversion) {
  const formats::Record design = Design();
  const std::string xbin = formats::Export(formats::Format::kXBin, {&design, 1}, {}).bytes;
  // The first 20 bytes of a valid export stand for a damaged file. The message is checked only up
  // to the file name, so the wording of the reason can change freely.
  const OpenedFile opened = OpenForEditing("cut.xb", Span(xbin.substr(0, 20)));
  EXPECT_EQ(opened.convertedName, "");
  EXPECT_EQ(opened.converted, "");
  EXPECT_TRUE(opened.message.starts_with("cut.xb: ")) << opened.message;
}

}  // namespace
}  // namespace vorlay::web
