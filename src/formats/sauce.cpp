// Writing and finding SAUCE records.
#include "formats/sauce.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "cells/cp437.h"
#include "formats/glyphs.h"

namespace vorlay::formats {

namespace {

// Builds the SAUCE trailer of an export and takes one off the end of a file again. When writing,
// ExportSauce turns the options into a Sauce and SauceTrailer lays its fields out in a fixed-size
// record. When reading, SplitSauce looks for the record at the very end, ParseSauce reads it
// through the same offsets, and the content is then cut back over the comment block and the
// end-of-file byte. Both ways share the width of each field, so a width changed on one side has to
// change on the other.
constexpr char kSauceId[] = "SAUCE00";
constexpr char kCommentId[] = "COMNT";
constexpr std::size_t kCommentLineBytes = 64;
constexpr std::uint8_t kEndOfFile = 0x1A;

// Field offsets within the record.
enum Offset : std::size_t {
  // Each field starts where the one before it ends: title 7 + 35 = 42, author 42 + 20 = 62, and
  // the font name 106 + 22 = 128, the record's full size.
  kTitle = 7, kAuthor = 42, kGroup = 62, kDate = 82, kFileSize = 90, kDataType = 94,
  kFileType = 95, kTInfo1 = 96, kTInfo2 = 98, kTInfo3 = 100, kTInfo4 = 102, kComments = 104,
  kTFlags = 105, kTInfoS = 106,
};

// Text fields are padded with blanks, the font name with zero bytes.
void PutText(std::string& record, std::size_t offset, std::size_t width, const std::string& text, char pad) {
  // Text longer than its field is cut here. As many bytes are replaced as are put in, so the
  // record keeps its size and later offsets stay right.
  const std::size_t length = std::min(width, text.size());
  record.replace(offset, length, text, 0, length);
  std::fill(record.begin() + static_cast<std::ptrdiff_t>(offset + length),
            record.begin() + static_cast<std::ptrdiff_t>(offset + width), pad);
}

void PutNumber(std::string& record, std::size_t offset, std::size_t bytes, std::uint32_t value) {
  // Low byte first: 80 in two bytes becomes 50h 00h.
  for (std::size_t i = 0; i < bytes; ++i) record[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string GetText(const std::uint8_t* record, std::size_t offset, std::size_t width) {
  std::string text(reinterpret_cast<const char*>(record + offset), width);
  // The length 2 is needed because the zero byte would otherwise end the literal, and only blanks
  // would be trimmed. A field of nothing but padding gives npos and becomes empty.
  const auto end = text.find_last_not_of(std::string(" \0", 2));
  text.erase(end == std::string::npos ? 0 : end + 1);
  return text;
}

std::uint32_t GetNumber(const std::uint8_t* record, std::size_t offset, std::size_t bytes) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < bytes; ++i) value |= static_cast<std::uint32_t>(record[offset + i]) << (8 * i);
  return value;
}

Sauce ParseSauce(const std::uint8_t* record) {
  Sauce sauce;
  sauce.title = GetText(record, kTitle, 35);
  sauce.author = GetText(record, kAuthor, 20);
  sauce.group = GetText(record, kGroup, 20);
  sauce.date = GetText(record, kDate, 8);
  sauce.fileSize = GetNumber(record, kFileSize, 4);
  sauce.dataType = record[kDataType];
  sauce.fileType = record[kFileType];
  sauce.tInfo1 = static_cast<std::uint16_t>(GetNumber(record, kTInfo1, 2));
  sauce.tInfo2 = static_cast<std::uint16_t>(GetNumber(record, kTInfo2, 2));
  sauce.tInfo3 = static_cast<std::uint16_t>(GetNumber(record, kTInfo3, 2));
  sauce.tInfo4 = static_cast<std::uint16_t>(GetNumber(record, kTInfo4, 2));
  sauce.comments = record[kComments];
  sauce.tFlags = record[kTFlags];
  sauce.tInfoS = GetText(record, kTInfoS, 22);
  return sauce;
}

// A label given as UTF-8, as SAUCE keeps it: code page 437 text, one byte a character, with
// '?' for a character the code page lacks, a control character and a broken sequence.
std::string SauceText(std::string_view utf8) {
  const std::span bytes(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size());
  std::string text;
  for (std::size_t at = 0; at < bytes.size();) {
    const Utf8Char decoded = DecodeUtf8(bytes, at);
    const std::optional<std::uint8_t> code = decoded.valid ? Cp437FromUnicode(decoded.ch) : std::nullopt;
    text += code && *code >= 0x20 && *code != 0x7F ? static_cast<char>(*code) : '?';
    // The loop needs a length of at least 1 from DecodeUtf8, for a broken sequence too, or it
    // would not move on.
    at += decoded.length;
  }
  return text;
}

}  // namespace

Sauce ExportSauce(std::uint8_t dataType, std::uint8_t fileType, std::size_t contentBytes,
                  const ExportOptions& options) {
  Sauce sauce;
  sauce.title = SauceText(options.title);
  sauce.author = SauceText(options.author);
  sauce.group = SauceText(options.group);
  sauce.date = options.date;
  // A size beyond 32 bits is held at the largest value instead of wrapping round to a small one.
  sauce.fileSize = static_cast<std::uint32_t>(
      std::min<std::size_t>(contentBytes, std::numeric_limits<std::uint32_t>::max()));
  sauce.dataType = dataType;
  sauce.fileType = fileType;
  // Exactly one of the two spacing flags is set: iCE colours with nine pixels give 01h | 04h =
  // 05h.
  sauce.tFlags = static_cast<std::uint8_t>((options.ice ? kSauceIceFlag : 0) |
                                           (options.ninePixel ? kSauce9PixelFlag : kSauce8PixelFlag));
  sauce.tInfoS = "IBM VGA";
  return sauce;
}

std::string SauceTrailer(const Sauce& sauce) {
  std::string record(kSauceBytes, '\0');
  record.replace(0, 7, kSauceId);
  PutText(record, kTitle, 35, sauce.title, ' ');
  PutText(record, kAuthor, 20, sauce.author, ' ');
  PutText(record, kGroup, 20, sauce.group, ' ');
  PutText(record, kDate, 8, sauce.date, ' ');
  PutNumber(record, kFileSize, 4, sauce.fileSize);
  PutNumber(record, kDataType, 1, sauce.dataType);
  PutNumber(record, kFileType, 1, sauce.fileType);
  PutNumber(record, kTInfo1, 2, sauce.tInfo1);
  PutNumber(record, kTInfo2, 2, sauce.tInfo2);
  PutNumber(record, kTInfo3, 2, sauce.tInfo3);
  PutNumber(record, kTInfo4, 2, sauce.tInfo4);
  // The count is 0 whatever sauce.comments holds, since no comment block is written before the
  // record.
  PutNumber(record, kComments, 1, 0);
  PutNumber(record, kTFlags, 1, sauce.tFlags);
  PutText(record, kTInfoS, 22, sauce.tInfoS, '\0');
  return static_cast<char>(kEndOfFile) + record;
}

SaucedFile SplitSauce(std::span<const std::uint8_t> bytes) {
  SaucedFile file{bytes, std::nullopt};
  if (bytes.size() < kSauceBytes) return file;
  const std::uint8_t* record = bytes.data() + bytes.size() - kSauceBytes;
  if (std::memcmp(record, kSauceId, 7) != 0) return file;
  file.sauce = ParseSauce(record);
  std::size_t end = bytes.size() - kSauceBytes;
  // The block is its 5-byte mark and 64 bytes a line, so 2 comments take 5 + 128 = 133 bytes. If
  // it does not fit or the mark is not there, the count is ignored and those bytes stay content.
  const std::size_t commentBytes = 5 + kCommentLineBytes * file.sauce->comments;
  if (file.sauce->comments > 0 && end >= commentBytes &&
      std::memcmp(bytes.data() + end - commentBytes, kCommentId, 5) == 0) {
    end -= commentBytes;
  }
  // The end-of-file byte is dropped unless the size field counts it as content.
  if (end > 0 && bytes[end - 1] == kEndOfFile && file.sauce->fileSize != end) --end;
  // The content is a view into `bytes`, so the caller's buffer must outlive it.
  file.content = bytes.first(end);
  return file;
}

}  // namespace vorlay::formats
