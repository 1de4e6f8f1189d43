// BIN import: with or without SAUCE, short and tall, and refused when it is not 80 wide.
#include <gtest/gtest.h>

#include <string>

#include "formats/bin.h"
#include "formats/format_test_util.h"
#include "formats/sauce.h"

namespace vorlay::test {
namespace {

// For this SAUCE data type the file type byte holds half the width in columns: 40 means 80 columns
// and 80 means 160.
std::string WithBinSauce(const std::string& cells, std::uint8_t fileType) {
  return cells + formats::SauceTrailer(formats::ExportSauce(formats::kSauceBinaryText, fileType, cells.size(), {}));
}

TEST(BinImport, AWideBinIsRefusedWithItsWidth) {
  const formats::ImportResult result = formats::ImportBin(Bytes(WithBinSauce(std::string(8000, 'x'), 80)));
  EXPECT_EQ(result.error, "is a BIN 160 columns wide (SAUCE FileType 80); only 80 columns can be read");
  EXPECT_TRUE(result.records.empty());
}

TEST(BinImport, CellsWithOrWithoutSauce) {
  std::string cells;
  // 6000 bytes make one and a half screens. The pattern repeats every 251 bytes, which does not
  // divide 4000, so the second screen starts with 235 and not 0, and a first screen read twice
  // would be noticed.
  for (int i = 0; i < 6000; ++i) cells += static_cast<char>(i % 251);
  const struct {
    const char* name;
    std::string file;
  } cases[] = {{"bare", cells}, {"with SAUCE", WithBinSauce(cells, 40)}};
  for (const auto& c : cases) {
    const formats::ImportResult result = formats::ImportBin(Bytes(c.file));
    ASSERT_TRUE(result.ok()) << c.name << ": " << result.error;
    ASSERT_EQ(result.records.size(), 2u) << c.name;
    // The cast matters where char is signed: a byte such as 200 would otherwise compare as a
    // negative number.
    EXPECT_TRUE(std::equal(cells.begin(), cells.begin() + 4000, result.records[0].begin(),
                           [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }))
        << c.name;
    EXPECT_EQ(CellAt(result.records[1], 0, 0), (CellValue{static_cast<std::uint8_t>(4000 % 251), 4001 % 251}));
    // The second screen holds 1000 cells from the file; the rest is blank.
    EXPECT_EQ(CellAt(result.records[1], 40, 12), (CellValue{' ', 0x07})) << c.name;
  }
}

TEST(BinImport, OddSizesAndTooMuch) {
  // A last character without its attribute byte gets the default 07h.
  EXPECT_EQ(CellAt(formats::ImportBin(Bytes("A")).records.at(0), 0, 0), (CellValue{'A', 0x07}));
  EXPECT_EQ(formats::ImportBin(Bytes("")).error, "is empty");
  // One byte more than 1000 full screens, the smallest size that must be refused.
  const std::string huge(formats::kRecordBytes * formats::kMaxImportRecords + 1, 'x');
  EXPECT_EQ(formats::ImportBin(Bytes(huge)).error, "holds more than 1000 screens");
}

}  // namespace
}  // namespace vorlay::test
