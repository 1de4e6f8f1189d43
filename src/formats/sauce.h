// SAUCE, the 128-byte record that text-art files carry at their end to say what they are:
// "SAUCE00", title (35 bytes), author (20), group (20), date "CCYYMMDD", the size of the
// content, data and file type, four type-specific numbers, a comment count, flags and a
// font name (22). The record follows an end-of-file byte 1Ah, which art viewers stop at.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "formats/export_options.h"

namespace vorlay::formats {

inline constexpr std::size_t kSauceBytes = 128;

// Data types and the character file type used here.
inline constexpr std::uint8_t kSauceCharacter = 1;
inline constexpr std::uint8_t kSauceAnsiFile = 1;
inline constexpr std::uint8_t kSauceBinaryText = 5;
inline constexpr std::uint8_t kSauceXBin = 6;

// TFlags: bit 0 iCE colours (no blink), bits 1-2 letter spacing (01 8 pixels, 10 9 pixels).
inline constexpr std::uint8_t kSauceIceFlag = 0x01;
inline constexpr std::uint8_t kSauce8PixelFlag = 0x02;
inline constexpr std::uint8_t kSauce9PixelFlag = 0x04;

struct Sauce {
  std::string title;
  std::string author;
  std::string group;
  std::string date;
  std::uint32_t fileSize = 0;
  std::uint8_t dataType = 0;
  std::uint8_t fileType = 0;
  std::uint16_t tInfo1 = 0;
  std::uint16_t tInfo2 = 0;
  std::uint16_t tInfo3 = 0;
  std::uint16_t tInfo4 = 0;
  std::uint8_t comments = 0;
  std::uint8_t tFlags = 0;
  std::string tInfoS;
};

// The SAUCE of an export: the labels and flags of the options, font "IBM VGA".
Sauce ExportSauce(std::uint8_t dataType, std::uint8_t fileType, std::size_t contentBytes,
                  const ExportOptions& options);

// The end-of-file byte and the 128 bytes of the record, to append to the content.
std::string SauceTrailer(const Sauce& sauce);

// A file split into its content and its SAUCE, if it has one. The content ends where the
// SAUCE (and its comment block) begins, without the end-of-file byte; the FileSize field
// is not trusted for it, since many files give it wrong.
struct SaucedFile {
  std::span<const std::uint8_t> content;
  std::optional<Sauce> sauce;
};
SaucedFile SplitSauce(std::span<const std::uint8_t> bytes);

}  // namespace vorlay::formats
