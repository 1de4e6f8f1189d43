// The 16 colours of the VGA text mode, as its DAC is loaded at start-up: components of 0,
// 55h, AAh and FFh (6-bit 00h, 15h, 2Ah and 3Fh), colour 6 brown rather than dark yellow.
#pragma once

#include <array>
#include <cstdint>

namespace vorlay::formats {

struct Rgb {
  std::uint8_t r;
  std::uint8_t g;
  std::uint8_t b;
  bool operator==(const Rgb&) const = default;
};

inline constexpr std::array<Rgb, 16> kVgaPalette = {{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};

// A component as the DAC holds it, in 6 bits.
constexpr std::uint8_t Dac6(std::uint8_t component) { return static_cast<std::uint8_t>(component >> 2); }

}  // namespace vorlay::formats
