// The browser build has no zlib and so no PNG encoder: asked for a PNG, the formats say so
// and write nothing, and every other format still writes.
#include <gtest/gtest.h>

#include "formats/formats.h"

namespace vorlay::formats {
namespace {

TEST(FormatsWithoutZlib, APngIsRefusedWithTheReason) {
  const Record blank = BlankRecord();
  const ExportResult png = Export(Format::kPng, {&blank, 1}, {});
  EXPECT_EQ(png.bytes, "");
  EXPECT_EQ(png.error, "this build writes no PNG pictures: it was built without zlib");
  for (const FormatInfo& info : AllFormats()) {
    if (info.format == Format::kPng) continue;
    const ExportResult other = Export(info.format, {&blank, 1}, {});
    EXPECT_EQ(other.error, "") << info.name;
    EXPECT_NE(other.bytes, "") << info.name;
  }
}

}  // namespace
}  // namespace vorlay::formats
