// Reading a font file from its bytes: a FIGlet or toilet font (possibly zipped) or a
// TheDraw font file, told apart by what the bytes begin with, not by the file's name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fonts/lettering_font.h"

namespace vorlay::fonts {

// Larger files are no fonts; the largest Debian ships unpacks to about 1.1 MB.
inline constexpr std::size_t kMaxFontFileBytes = 16 * 1024 * 1024;

struct FontFile {
  // One font for a FIGlet or toilet file, every font of a TheDraw file in file order.
  std::vector<std::unique_ptr<LetteringFont>> fonts;
  // Why the file cannot be used; empty when it can.
  std::string error;
};

// `fileName` names FIGlet and toilet fonts, which carry no name (see FontNameOfFile).
FontFile ReadFontFile(std::span<const std::uint8_t> bytes, std::string_view fileName);

// A font known by its file: "fonts/standard.flf" is "standard", in CP437 codes.
std::string FontNameOfFile(std::string_view fileName);

}  // namespace vorlay::fonts
