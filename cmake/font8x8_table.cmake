# Turns a PSF1 console font into a C++ header holding the 8 bytes of each of codes 0-127.
# Run at build time: cmake -DFONT=<font.psf[.gz]> -DOUT=<header> -DGZIP=<gzip> -P this file.
# PSF1: bytes 36h 04h, a mode byte, the bytes per glyph, then 256 (or 512) glyphs.
cmake_minimum_required(VERSION 3.25)

set(psf "${FONT}")
if(FONT MATCHES "\\.gz$")
  get_filename_component(outDir "${OUT}" DIRECTORY)
  file(MAKE_DIRECTORY "${outDir}")
  set(psf "${OUT}.psf")
  execute_process(COMMAND "${GZIP}" -dc "${FONT}" OUTPUT_FILE "${psf}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Cannot decompress the 8x8 font ${FONT}: ${status}")
  endif()
endif()
file(READ "${psf}" hex HEX)
if(NOT psf STREQUAL FONT)
  file(REMOVE "${psf}")
endif()

string(LENGTH "${hex}" digits)
if(digits LESS 8)
  message(FATAL_ERROR "${FONT} is too short to be a PSF1 font")
endif()
string(SUBSTRING "${hex}" 0 4 magic)
string(SUBSTRING "${hex}" 4 2 mode)
string(SUBSTRING "${hex}" 6 2 glyphBytes)
if(NOT magic STREQUAL "3604")
  string(REGEX REPLACE "(..)(..)" "\\1 \\2" magic "${magic}")
  message(FATAL_ERROR "${FONT} is not a PSF1 font: it starts with bytes ${magic}, not 36 04")
endif()
if(NOT glyphBytes STREQUAL "08")
  math(EXPR height "0x${glyphBytes}")
  message(FATAL_ERROR "${FONT} has glyphs ${height} rows high; the large letters need 8")
endif()
math(EXPR glyphs "256 << (0x${mode} & 1)")  # mode bit 0: 512 glyphs
math(EXPR needed "(4 + ${glyphs} * 8) * 2")
if(digits LESS needed)
  math(EXPR bytes "${digits} / 2")
  message(FATAL_ERROR "${FONT} is cut short: ${bytes} bytes for ${glyphs} glyphs of 8 bytes")
endif()

# Codes 0-127, one glyph of eight bytes a line.
string(SUBSTRING "${hex}" 8 2048 table)
string(REGEX REPLACE "(..)(..)(..)(..)(..)(..)(..)(..)"
       "    0x\\1, 0x\\2, 0x\\3, 0x\\4, 0x\\5, 0x\\6, 0x\\7, 0x\\8,\n" table "${table}")
get_filename_component(source "${FONT}" NAME)
file(WRITE "${OUT}" "// Built from ${source} at build time: glyphs of codes 0-127, 8 bytes each,
// top pixel row first, bit 7 the leftmost pixel.
#pragma once

#include <array>
#include <cstdint>

namespace vorlay::generated {

inline constexpr std::array<std::uint8_t, 128 * 8> kFont8x8 = {
${table}};

}  // namespace vorlay::generated
")
