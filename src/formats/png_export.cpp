// Records to PNG through the raster and the PNG encoder.
#include "formats/png_export.h"

#include <array>

#include "formats/raster.h"
#include "formats/vga_palette.h"
#include "png/png_encoder.h"

namespace vorlay::formats {

namespace {

// Describes the records to the PNG encoder as a 16-colour palette image whose pixel rows are drawn
// by a callback. The callback holds the records and style by reference, so it must not outlive the
// ExportPng call. Frame 0 shows the blinking cells and frame 1 hides them, each for 16 / 70 of a
// second, about 0.23 s.
constexpr std::uint16_t kBlinkFrames = 16;
constexpr std::uint16_t kVgaFrameRate = 70;

constexpr std::array<std::uint8_t, 48> PaletteBytes() {
  std::array<std::uint8_t, 48> bytes{};
  // Three bytes a colour: colour 2 fills bytes 6 to 8.
  for (std::size_t i = 0; i < kVgaPalette.size(); ++i) {
    bytes[i * 3] = kVgaPalette[i].r;
    bytes[i * 3 + 1] = kVgaPalette[i].g;
    bytes[i * 3 + 2] = kVgaPalette[i].b;
  }
  return bytes;
}

constexpr std::array<std::uint8_t, 48> kPaletteBytes = PaletteBytes();

}  // namespace

std::string ExportPng(std::span<const Record> records, const ExportOptions& options) {
  const RasterStyle style{options.ninePixel, options.ice, false};
  png::PaletteImage image;
  image.width = static_cast<std::uint32_t>(RasterWidth(style));
  image.height = static_cast<std::uint32_t>(RasterHeight(records));
  image.bitDepth = 4;
  image.palette = kPaletteBytes;
  // With iCE bit 7 is a background bit, so there is no second phase to show.
  image.frames = options.blinkFrames && !options.ice && HasBlinkingCells(records) ? 2 : 1;
  image.delayNumerator = kBlinkFrames;
  image.delayDenominator = kVgaFrameRate;
  image.scanline = [&](std::uint32_t frame, std::uint32_t y, std::uint8_t* row) {
    RasterStyle phase = style;
    phase.blinkHidden = frame == 1;
    RenderScanline(records, static_cast<int>(y), phase, row);
  };
  return png::EncodePng(image);
}

}  // namespace vorlay::formats
