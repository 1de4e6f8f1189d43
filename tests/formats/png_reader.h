// Reading PNGs back in the tests, through libpng rather than our own code: the still
// picture, and each frame of an animated PNG rebuilt as a still one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/vga_palette.h"

namespace vorlay::test {

struct RgbImage {
  unsigned width = 0;
  unsigned height = 0;
  std::vector<std::uint8_t> rgb;
  formats::Rgb At(unsigned x, unsigned y) const {
    const std::size_t at = (std::size_t{y} * width + x) * 3;
    return {rgb[at], rgb[at + 1], rgb[at + 2]};
  }
};

// Decodes with libpng; an empty image (and a test failure) if it cannot.
RgbImage DecodePng(std::string_view png);

struct PngChunk {
  std::string type;
  std::string data;
};
std::vector<PngChunk> PngChunks(std::string_view png);

// Frame 0 is the still picture; every later one is rebuilt from its fdAT chunks.
std::vector<RgbImage> DecodeFrames(std::string_view png);

}  // namespace vorlay::test
