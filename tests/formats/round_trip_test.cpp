// Every two-way format gives back the records it was given, over screens that reach every
// code, attribute, blank run and edge, alone and stacked into tall pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/ansi_export.h"
#include "formats/formats.h"
#include "support/sample_screens.h"

namespace vorlay::test {
namespace {

using formats::Format;
using formats::Record;

// One format to send records through and back, with or without iCE colours; `name` only labels
// failures.
struct TwoWay {
  const char* name;
  Format format;
  bool ice;
};

// Text is not in this table because it loses the attributes; the tests below give it loops of its
// own.
constexpr TwoWay kTwoWay[] = {
    {"ansi", Format::kAnsi, false},       {"ansi ice", Format::kAnsi, true},
    {"utf8ans", Format::kTerminalAnsi, false}, {"utf8ans ice", Format::kTerminalAnsi, true},
    {"bin", Format::kBin, false},         {"xbin", Format::kXBin, false},
    {"xbin ice", Format::kXBin, true},
};

// What a record should come back as: ANSI writes the eight codes it cannot carry as
// look-alikes; text keeps only the characters, in the default colours.
Record Expected(Format format, Record record) {
  // A record is pairs of bytes, the code at the even index and its attribute behind it, hence the
  // step of two. Formats other than these two are expected back unchanged.
  for (std::size_t i = 0; i < record.size(); i += 2) {
    if (format == Format::kAnsi) record[i] = formats::AnsiWrittenCode(record[i]);
    if (format == Format::kText) record[i + 1] = formats::kDefaultAttr;
  }
  return record;
}

// Exports and imports again under the same format. `bytes` has to stay alive through Import, which
// is handed a pointer into it. A failed import is reported with EXPECT, since ASSERT cannot return
// from a function with a result, and whatever records came back are still passed on to be
// compared.
std::vector<Record> ThroughFormat(Format format, const std::vector<Record>& records, bool ice) {
  formats::ExportOptions options;
  options.ice = ice;
  const std::string bytes = formats::Export(format, records, options).bytes;
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const formats::ImportResult result = formats::Import(format, {data, bytes.size()});
  EXPECT_TRUE(result.ok()) << result.error;
  return result.records;
}

// Reports only the first cell that differs, so one early slip does not bury the log under
// thousands of failures. The number of screens is compared first because the loop indexes `got` by
// the size of `want`.
void ExpectSameCells(const std::vector<Record>& want, const std::vector<Record>& got, const std::string& what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t r = 0; r < want.size(); ++r) {
    for (std::size_t i = 0; i < formats::kRecordBytes; i += 2) {
      if (got[r][i] != want[r][i] || got[r][i + 1] != want[r][i + 1]) {
        // Positions are reported from 1: byte 3998 is cell 1999, which is column 1999 % 80 + 1 =
        // 80 of row 1999 / 80 + 1 = 25.
        const std::size_t cell = i / 2;
        ADD_FAILURE() << what << ": screen " << r + 1 << " cell (" << cell % 80 + 1 << ", " << cell / 80 + 1
                      << ") came back as " << int(got[r][i]) << "/" << int(got[r][i + 1]) << ", not "
                      << int(want[r][i]) << "/" << int(want[r][i + 1]);
        return;
      }
    }
  }
}

TEST(FormatRoundTrip, EverySampleScreenComesBack) {
  for (const TwoWay& way : kTwoWay) {
    for (const SampleScreen& screen : SampleScreens()) {
      // What is wanted goes through Expected, but the export gets the untouched record, so the
      // substitution itself is tested too.
      const std::vector<Record> want{Expected(way.format, screen.record)};
      ExpectSameCells(want, ThroughFormat(way.format, {screen.record}, way.ice),
                      std::string(way.name) + ", " + screen.name);
    }
  }
}

// Attributes are reset to the default in the wanted record only; the screens are exported with
// their own colours, which must not disturb the characters.
TEST(FormatRoundTrip, TextKeepsEveryCharacter) {
  for (const SampleScreen& screen : SampleScreens()) {
    const std::vector<Record> want{Expected(Format::kText, screen.record)};
    ExpectSameCells(want, ThroughFormat(Format::kText, {screen.record}, false), "text, " + screen.name);
  }
}

// Tall pictures keep their screens apart and their height, down to a blank last screen.
TEST(FormatRoundTrip, TallPicturesComeBackAsConsecutiveScreens) {
  const std::vector<SampleScreen> samples = SampleScreens();
  // The indexes rely on SampleScreens giving at least eight screens, and reordering them changes
  // which neighbours meet here. The picture ending in BlankRecord checks that a last screen with
  // nothing on it is not dropped.
  const std::vector<std::vector<Record>> pictures = {
      {samples[5].record, samples[0].record},
      {samples[4].record, samples[1].record, formats::BlankRecord()},
      {samples[3].record, samples[7].record, samples[6].record},
  };
  for (const TwoWay& way : kTwoWay) {
    for (const std::vector<Record>& picture : pictures) {
      std::vector<Record> want;
      // Each screen is converted by itself and keeps its place, so a lost or merged screen shows
      // up as a wrong count or as cells of the wrong screen.
      for (const Record& record : picture) want.push_back(Expected(way.format, record));
      ExpectSameCells(want, ThroughFormat(way.format, picture, way.ice),
                      std::string(way.name) + ", " + std::to_string(picture.size()) + " screens");
    }
  }
  for (const std::vector<Record>& picture : pictures) {
    std::vector<Record> want;
    for (const Record& record : picture) want.push_back(Expected(Format::kText, record));
    ExpectSameCells(want, ThroughFormat(Format::kText, picture, false), "text, tall");
  }
}

}  // namespace
}  // namespace vorlay::test
