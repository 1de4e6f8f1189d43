// Choosing a format by name, extension or content, and the formats that only export:
// HTML and C source.
#include <gtest/gtest.h>

#include <string>

#include "formats/c_source_export.h"
#include "formats/format_test_util.h"
#include "formats/formats.h"
#include "formats/html_export.h"
#include "support/sample_screens.h"

namespace vorlay::test {
namespace {

using formats::Format;

TEST(Formats, ByExtensionInAnyCase) {
  const std::pair<const char*, Format> cases[] = {
      {"a.ans", Format::kAnsi},        {"dir.x/A.ANS", Format::kAnsi}, {"a.utf8ans", Format::kTerminalAnsi},
      {"a.bin", Format::kBin},         {"a.xb", Format::kXBin},        {"a.png", Format::kPng},
      {"a.html", Format::kHtml},       {"a.htm", Format::kHtml},       {"a.txt", Format::kText},
      {"a.c", Format::kCSource},       {"a.h", Format::kCSource},
  };
  for (const auto& [name, format] : cases) EXPECT_EQ(formats::FormatForFileName(name), format) << name;
  // A dot in a folder name is not an extension, nor is the leading dot of a file called only
  // ".ans", and an unknown or empty extension gives no format.
  for (const char* name : {"screens", "dir.x/screens", ".ans", "a.doc", "a."}) {
    EXPECT_EQ(formats::FormatForFileName(name), std::nullopt) << name;
  }
  EXPECT_EQ(formats::FormatNamed("XB"), Format::kXBin);
  EXPECT_EQ(formats::FormatNamed("utf8ans"), Format::kTerminalAnsi);
  EXPECT_EQ(formats::FormatNamed("gif"), std::nullopt);
}

// What the extension does not say, the XBin magic or the SAUCE data type does.
TEST(Formats, SniffedFromContentWhenTheExtensionSaysNothing) {
  const formats::Record record = formats::BlankRecord();
  // Plain text carries neither mark, so nothing is chosen for it. A BIN named screen.ans is still
  // taken as ANSI, because an extension that can be imported wins over the content. The name
  // screen.png does not decide, and the SAUCE of the ANSI inside it does.
  const struct {
    Format exported;
    const char* name;
    std::optional<Format> chosen;
  } cases[] = {
      {Format::kAnsi, "screen", Format::kAnsi},      {Format::kBin, "screen.dat", Format::kBin},
      {Format::kXBin, "screen", Format::kXBin},      {Format::kText, "screen", std::nullopt},
      {Format::kBin, "screen.ans", Format::kAnsi},   {Format::kAnsi, "screen.png", Format::kAnsi},
  };
  for (const auto& c : cases) {
    const std::string bytes = formats::Export(c.exported, {&record, 1}, {}).bytes;
    EXPECT_EQ(formats::ImportFormatFor(c.name, Bytes(bytes)), c.chosen)
        << c.name << " holding " << formats::InfoOf(c.exported).name;
  }
}

TEST(Formats, ExportOnlyFormatsRefuseToImport) {
  int exportOnly = 0;
  for (const formats::FormatInfo& info : formats::AllFormats()) {
    if (info.imports) continue;
    ++exportOnly;
    EXPECT_EQ(formats::Import(info.format, Bytes("text")).error,
              "is a " + std::string(info.name) + " file, which can only be written");
  }
  // The count keeps the test from passing with the loop body never reached, and must change when a
  // format gains or loses its import.
  EXPECT_EQ(exportOnly, 3);
}

TEST(Formats, ExportRefusesNoScreensAndAnXBinTooTall) {
  EXPECT_EQ(formats::Export(Format::kPng, {}, {}).error, "there are no screens to write");
  // The XBin header holds the height in 16 bits, at most 65535 rows. 2621 screens are 65525 rows
  // and fit; 2622 are 65550 and do not.
  const std::vector<formats::Record> tall(2622, formats::BlankRecord());
  const formats::ExportResult refused = formats::Export(Format::kXBin, tall, {});
  EXPECT_EQ(refused.error, "an XBin holds at most 2621 screens");
  EXPECT_TRUE(refused.bytes.empty());
  EXPECT_TRUE(formats::Export(Format::kXBin, std::span(tall).first(2621), {}).error.empty());
}

TEST(HtmlExport, ColoursBlinkAndEscapedGlyphs) {
  formats::Record record = formats::BlankRecord();
  // 9Eh is foreground 14 with the high bit set over blue. Without iCE colours that bit is blink,
  // so the classes are f14, b1 and k; with them it belongs to the background, and b1 with k
  // becomes b9.
  PutText(record, 0, 0, "<&>", 0x9E);
  // Code C9h is the double corner, written as its three UTF-8 bytes. It has the same attribute as
  // the text before it, so it shares that span.
  PutText(record, 3, 0, "\xc9", 0x9E);
  formats::ExportOptions options;
  options.title = "Mine & yours";
  const std::string page = formats::ExportHtml({&record, 1}, options);
  EXPECT_NE(page.find("<title>Mine &amp; yours</title>"), std::string::npos);
  EXPECT_NE(page.find(".f14{color:#FFFF55}"), std::string::npos);
  EXPECT_NE(page.find(".b9{background:#5555FF}"), std::string::npos);
  EXPECT_NE(page.find("<pre><span class=\"f14 b1 k\">&lt;&amp;&gt;\xe2\x95\x94</span>"), std::string::npos);
  options.ice = true;
  EXPECT_NE(formats::ExportHtml({&record, 1}, options).find("<span class=\"f14 b9\">"), std::string::npos);
}

TEST(CSourceExport, AnArrayNamedAfterTheFile) {
  formats::Record record = formats::BlankRecord();
  PutText(record, 0, 0, "\xff", 0x4F);
  formats::ExportOptions options;
  // The folder and everything from the first dot are dropped, and the hyphen becomes an
  // underscore. A C name cannot begin with a digit, so "2nd_title" gets the prefix "screen_",
  // which "pair" below does not need.
  options.name = "out/2nd-title.screen.h";
  const std::string source = formats::ExportCSource({&record, 1}, options);
  EXPECT_NE(source.find("const unsigned char screen_2nd_title[4000] = {\n  0xFF, 0x4F, 0x20, 0x07,"),
            std::string::npos);
  EXPECT_NE(source.find("0x20, 0x07\n};\n"), std::string::npos);
  // 250 lines of 16 bytes.
  std::size_t lines = 0;
  // The pattern includes the line break and the indent, so it matches once for each line and not
  // for each byte; 4000 bytes at 16 to a line are 250.
  for (std::size_t at = source.find("\n  0x"); at != std::string::npos; at = source.find("\n  0x", at + 1)) ++lines;
  EXPECT_EQ(lines, 250u);
  // More than one record makes a two-dimensional array, with each screen in its own braces and its
  // bytes indented two spaces further.
  const formats::Record records[] = {record, record};
  options.name = "pair.c";
  EXPECT_NE(formats::ExportCSource(records, options).find("const unsigned char pair[2][4000] = {\n  {\n    0xFF"),
            std::string::npos);
}

}  // namespace
}  // namespace vorlay::test
