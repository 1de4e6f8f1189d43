// Font files told apart by their bytes, zipped fonts unpacked (and damaged archives
// refused), and the names fonts are listed by.
#include "fonts/font_file.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fonts/font_fixtures.h"

namespace vorlay::test {
namespace {

using fonts::FontFile;
using fonts::Ink;
using fonts::ReadFontFile;
using Bytes = std::vector<std::uint8_t>;

// `member` zipped as the only member of an archive, deflated or stored.
Bytes Zipped(const Bytes& member, bool deflate = true) {
  // The archive is built in memory: libzip writes it into a buffer source, which is read back once
  // the archive is closed.
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
  // The archive takes over one reference to the source and drops it in zip_close. This second one
  // keeps the buffer alive for reading, until zip_source_free below.
  zip_source_keep(target);
  zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
  // The 0 leaves the bytes owned by the caller. They are not copied, so `member` has to live until
  // zip_close, which is when libzip reads and packs them.
  zip_source_t* data = zip_source_buffer_create(member.data(), member.size(), 0, &error);
  const zip_int64_t index = zip_file_add(archive, "-", data, 0);
  zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 9);
  zip_close(archive);
  Bytes out;
  zip_stat_t stat;
  if (zip_source_stat(target, &stat) == 0 && zip_source_open(target) == 0) {
    out.resize(stat.size);
    // Trimmed to the count of bytes actually read.
    out.resize(static_cast<std::size_t>(zip_source_read(target, out.data(), out.size())));
    zip_source_close(target);
  }
  zip_source_free(target);
  zip_error_fini(&error);
  return out;
}

Bytes Standard() { return FileBytes(std::string(kDebianFontDir) + "/standard.flf"); }

TEST(FontFiles, AZippedFontReadsAsTheFontItself) {
  // The plain file's lettering is the yardstick, so the test compares what is drawn and not the
  // header fields.
  const FontFile plain = ReadFontFile(Standard(), "standard.flf");
  ASSERT_EQ(plain.fonts.size(), 1u) << plain.error;
  const std::vector<std::string> expected = CellRows(plain.fonts[0]->Render(U"Zip!", Ink{}));
  for (bool deflate : {true, false}) {
    const FontFile zipped = ReadFontFile(Zipped(Standard(), deflate), "standard.flf");
    ASSERT_EQ(zipped.fonts.size(), 1u) << zipped.error;
    EXPECT_EQ(CellRows(zipped.fonts[0]->Render(U"Zip!", Ink{})), expected) << (deflate ? "deflated" : "stored");
  }
}

TEST(FontFiles, DamagedArchivesAndWhatIsNoFontAreRefused) {
  const Bytes zipped = Zipped(Standard());
  Bytes damaged = zipped;
  damaged[damaged.size() / 3] ^= 0x55;  // inside the packed data: unpacking or the checksum fails
  // A zip keeps its central directory at the end, so the first half has lost it.
  const Bytes cut(zipped.begin(), zipped.begin() + static_cast<std::ptrdiff_t>(zipped.size() / 2));
  // One byte over the limit once unpacked, yet a run of blanks deflates to a tiny archive: the
  // size of the packed file alone would not give it away.
  const Bytes huge = Zipped(Bytes(fonts::kMaxFontFileBytes + 1, ' '));
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"a damaged archive", damaged},
      {"an archive cut short", cut},
      {"an archive inside an archive", Zipped(zipped)},
      {"a member larger than any font", huge},
      {"an empty file", {}},
      {"text that is no font", {'h', 'e', 'l', 'l', 'o', '\n'}},
  };
  for (const auto& c : cases) {
    // The name ends like a font's in each case, so a refusal must come from the bytes.
    const FontFile file = ReadFontFile(c.bytes, "x.flf");
    EXPECT_TRUE(file.fonts.empty()) << c.what;
    EXPECT_FALSE(file.error.empty()) << c.what;
  }
}

// The directory and the last ending go, and inner dots stay. A name with nothing before its only
// dot is kept whole, so that it does not become empty.
TEST(FontFiles, FigletFontsAreNamedAfterTheirFiles) {
  EXPECT_EQ(fonts::FontNameOfFile("/usr/share/figlet/standard.flf"), "standard");
  EXPECT_EQ(fonts::FontNameOfFile("my.font.tlf"), "my.font");
  EXPECT_EQ(fonts::FontNameOfFile(".flf"), ".flf");
  EXPECT_EQ(fonts::FontNameOfFile("f\xC3\xBCnf.flf"), "f\x81nf");  // ü in CP437
}

}  // namespace
}  // namespace vorlay::test
