// The built-in 8x8 font, read from the table generated at build time (cmake/fonts.cmake).
#include "cells/font8x8.h"

#include <algorithm>
#include <cstddef>

#include "font8x8_table.h"

namespace vorlay {

Glyph8x8 FontGlyph8x8(std::uint8_t code) {
  Glyph8x8 glyph{};
  constexpr std::size_t kCodes = generated::kFont8x8.size() / glyph.size();
  if (code >= kCodes) return glyph;
  const auto first = generated::kFont8x8.begin() + static_cast<std::ptrdiff_t>(code * glyph.size());
  std::copy(first, first + static_cast<std::ptrdiff_t>(glyph.size()), glyph.begin());
  return glyph;
}

}  // namespace vorlay
