# Turns a PSF1 console font into a C++ header holding the glyphs of its first GLYPHS codes,
# HEIGHT bytes each, as the array NAME. Run at build time:
#   cmake -DFONT=<font.psf[.gz]> -DOUT=<header> -DGZIP=<gzip> -DHEIGHT=<rows> -DGLYPHS=<count>
#         -DNAME=<array name> -P this file
# PSF1: bytes 36h 04h, a mode byte, the bytes per glyph, then 256 (or 512) glyphs.
cmake_minimum_required(VERSION 3.25)

set(psf "${FONT}")
if(FONT MATCHES "\\.gz$")
  get_filename_component(outDir "${OUT}" DIRECTORY)
  file(MAKE_DIRECTORY "${outDir}")
  set(psf "${OUT}.psf")
  execute_process(COMMAND "${GZIP}" -dc "${FONT}" OUTPUT_FILE "${psf}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Cannot decompress the font ${FONT}: ${status}")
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
math(EXPR height "0x${glyphBytes}")
if(NOT height EQUAL HEIGHT)
  message(FATAL_ERROR "${FONT} has glyphs ${height} rows high; ${NAME} needs ${HEIGHT}")
endif()
math(EXPR glyphs "256 << (0x${mode} & 1)")  # mode bit 0: 512 glyphs
math(EXPR needed "(4 + ${glyphs} * ${HEIGHT}) * 2")
if(digits LESS needed)
  math(EXPR bytes "${digits} / 2")
  message(FATAL_ERROR "${FONT} is cut short: ${bytes} bytes for ${glyphs} glyphs of ${HEIGHT} bytes")
endif()

# One glyph a line.
math(EXPR glyphDigits "${HEIGHT} * 2")
math(EXPR lastCode "${GLYPHS} - 1")
set(table "")
foreach(code RANGE ${lastCode})
  math(EXPR offset "8 + ${code} * ${glyphDigits}")
  string(SUBSTRING "${hex}" ${offset} ${glyphDigits} glyph)
  string(REGEX REPLACE "(..)" " 0x\\1," glyph "${glyph}")
  string(APPEND table "   ${glyph}\n")
endforeach()
get_filename_component(source "${FONT}" NAME)
file(WRITE "${OUT}" "// Built from ${source} at build time: glyphs of codes 0-${lastCode}, ${HEIGHT} bytes each,
// top pixel row first, bit 7 the leftmost pixel.
#pragma once

#include <array>
#include <cstdint>

namespace vorlay::generated {

inline constexpr std::array<std::uint8_t, ${GLYPHS} * ${HEIGHT}> ${NAME} = {
${table}};

}  // namespace vorlay::generated
")
