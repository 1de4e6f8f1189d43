// BIN export and import.
#include "formats/bin.h"

#include <algorithm>

#include "formats/sauce.h"

namespace vorlay::formats {

namespace {

// Joins records into raw cell bytes closed by a SAUCE trailer, and cuts such bytes back into
// records. On import the trailer is split off first, so that only the content is cut into cells.
// The constant is the width in SAUCE's unit of two columns, 80 / 2 = 40, and serves both the
// writing and the width check.
constexpr std::uint8_t kBinFileType = kColumns / 2;

}  // namespace

std::string ExportBin(std::span<const Record> records, const ExportOptions& options) {
  std::string out;
  out.reserve(records.size() * kRecordBytes + 1 + kSauceBytes);
  for (const Record& record : records) out.append(record.begin(), record.end());
  // The size is read before the trailer is appended, so it counts the cells alone.
  out += SauceTrailer(ExportSauce(kSauceBinaryText, kBinFileType, out.size(), options));
  return out;
}

ImportResult ImportRawCells(std::span<const std::uint8_t> cells) {
  if (cells.empty()) return ImportError("is empty");
  // Rounds up, so a partial record still counts: 4001 bytes give (4001 + 3999) / 4000 = 2.
  const std::size_t count = (cells.size() + kRecordBytes - 1) / kRecordBytes;
  if (count > kMaxImportRecords) {
    return ImportError("holds more than " + std::to_string(kMaxImportRecords) + " screens");
  }
  ImportResult result;
  result.records.assign(count, BlankRecord());
  for (std::size_t i = 0; i < count; ++i) {
    const std::span<const std::uint8_t> part = cells.subspan(i * kRecordBytes);
    std::copy_n(part.begin(), std::min(part.size(), kRecordBytes), result.records[i].begin());
  }
  return result;
}

ImportResult ImportBin(std::span<const std::uint8_t> bytes) {
  const SaucedFile file = SplitSauce(bytes);
  if (file.sauce && file.sauce->dataType == kSauceBinaryText && file.sauce->fileType != kBinFileType) {
    const int width = file.sauce->fileType * 2;
    return ImportError("is a BIN " + std::to_string(width) + " columns wide (SAUCE FileType " +
                       std::to_string(file.sauce->fileType) + "); only 80 columns can be read");
  }
  return ImportRawCells(file.content);
}

}  // namespace vorlay::formats
