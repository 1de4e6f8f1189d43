// The page's door to code page 437, for the characters it types and pastes.
#include "web/page_events.h"

#include <emscripten.h>

#include "cells/cp437.h"

// The CP437 code of a Unicode code point, or -1 where the code page has none.
extern "C" EMSCRIPTEN_KEEPALIVE int vorlay_web_cp437(std::uint32_t point) {
  const std::optional<std::uint8_t> code = vorlay::Cp437FromUnicode(static_cast<char32_t>(point));
  return code ? *code : -1;
}
