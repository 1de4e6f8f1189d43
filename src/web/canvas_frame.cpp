// Palette indices from the raster, widened to RGBA a scanline at a time.
#include "web/canvas_frame.h"

#include <array>
#include <span>

#include "formats/vga_palette.h"

namespace vorlay::web {

namespace {

constexpr std::array<std::uint32_t, 16> BuildRgbaPalette() {
  std::array<std::uint32_t, 16> words{};
  for (std::size_t i = 0; i < words.size(); ++i) {
    const formats::Rgb& rgb = formats::kVgaPalette[i];
    words[i] = 0xFF000000u | std::uint32_t{rgb.b} << 16 | std::uint32_t{rgb.g} << 8 | rgb.r;
  }
  return words;
}

constexpr std::array<std::uint32_t, 16> kRgbaPalette = BuildRgbaPalette();

}  // namespace

std::uint32_t RgbaWord(int colour) { return kRgbaPalette[static_cast<std::size_t>(colour & 0x0F)]; }

bool CanvasFrame::Draw(const formats::Record& cells, const formats::RasterStyle& style) {
  if (drawn_ && cells == cells_ && style.ninePixel == style_.ninePixel && style.ice == style_.ice) return false;
  cells_ = cells;
  style_ = style;
  style_.blinkHidden = false;
  drawn_ = true;
  DrawPhase(style_, shown_);
  const std::span<const formats::Record> records(&cells_, 1);
  blinks_ = !style_.ice && formats::HasBlinkingCells(records);
  if (blinks_) {
    formats::RasterStyle hidden = style_;
    hidden.blinkHidden = true;
    DrawPhase(hidden, hidden_);
  }
  return true;
}

void CanvasFrame::DrawPhase(const formats::RasterStyle& style, std::vector<std::uint32_t>& pixels) const {
  const std::span<const formats::Record> records(&cells_, 1);
  const auto width = static_cast<std::size_t>(Width());
  pixels.resize(width * static_cast<std::size_t>(Height()));
  std::vector<std::uint8_t> nibbles(width / 2);
  std::uint32_t* out = pixels.data();
  for (int y = 0; y < Height(); ++y) {
    formats::RenderScanline(records, y, style, nibbles.data());
    for (const std::uint8_t pair : nibbles) {
      *out++ = kRgbaPalette[pair >> 4];
      *out++ = kRgbaPalette[pair & 0x0F];
    }
  }
}

}  // namespace vorlay::web
