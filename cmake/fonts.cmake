# The 8x8 font of the large-letter mode, compiled into the program so that it needs no
# font file at run time. The source is a PSF1 console font from Debian's console-data;
# glyphs 0-127 must be in code page 437 order (every 8x8 font of console-data is).
set(VORLAY_FONT_8X8 "/usr/share/consolefonts/iso01a-8x8.psf.gz"
    CACHE FILEPATH "PSF1 8x8 font (.psf or .psf.gz) whose glyphs 0-127 follow code page 437")
if(NOT EXISTS "${VORLAY_FONT_8X8}")
  message(FATAL_ERROR "The 8x8 font ${VORLAY_FONT_8X8} is missing: install console-data "
                      "or point VORLAY_FONT_8X8 at another PSF1 8x8 font")
endif()
find_program(VORLAY_GZIP gzip REQUIRED)

set(VORLAY_FONT_TABLE "${CMAKE_BINARY_DIR}/generated/font8x8_table.h")
add_custom_command(
  OUTPUT "${VORLAY_FONT_TABLE}"
  COMMAND "${CMAKE_COMMAND}" "-DFONT=${VORLAY_FONT_8X8}" "-DOUT=${VORLAY_FONT_TABLE}"
          "-DGZIP=${VORLAY_GZIP}" -DHEIGHT=8 -DGLYPHS=128 -DNAME=kFont8x8
          -P "${CMAKE_CURRENT_LIST_DIR}/psf_font_table.cmake"
  DEPENDS "${VORLAY_FONT_8X8}" "${CMAKE_CURRENT_LIST_DIR}/psf_font_table.cmake"
  COMMENT "Building the 8x8 font table from ${VORLAY_FONT_8X8}"
  VERBATIM)
# Listing the table as a source makes the library wait for it.
target_sources(vorlay_cells PRIVATE "${VORLAY_FONT_TABLE}")
target_include_directories(vorlay_cells PRIVATE "${CMAKE_BINARY_DIR}/generated")
