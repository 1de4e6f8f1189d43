// The VGA palette as the formats use it, and its components as the DAC holds them.
#pragma once

#include <cstdint>

#include "cells/vga_palette.h"

namespace vorlay::formats {

using vorlay::kVgaPalette;
using vorlay::Rgb;

// A component as the DAC holds it, in 6 bits.
constexpr std::uint8_t Dac6(std::uint8_t component) { return static_cast<std::uint8_t>(component >> 2); }

}  // namespace vorlay::formats
