# The VGA 8x16 font of the picture exports, compiled in from Debian's console-data at build
# time (all 256 glyphs, code page 437 order, as default8x16 has them). It is a target of
# its own, a generated header and nothing else, so any front end that draws cells can share it:
#   target_link_libraries(<target> PRIVATE vorlay_font8x16)  then  #include "font8x16_table.h"
set(VORLAY_FONT_8X16 "/usr/share/consolefonts/default8x16.psf.gz"
    CACHE FILEPATH "PSF1 8x16 font (.psf or .psf.gz) whose 256 glyphs follow code page 437")
if(NOT EXISTS "${VORLAY_FONT_8X16}")
  message(FATAL_ERROR "The 8x16 font ${VORLAY_FONT_8X16} is missing: install console-data "
                      "or point VORLAY_FONT_8X16 at another PSF1 8x16 font")
endif()
find_program(VORLAY_GZIP gzip REQUIRED)

set(VORLAY_FONT_8X16_DIR "${CMAKE_BINARY_DIR}/generated/font8x16")
set(VORLAY_FONT_8X16_TABLE "${VORLAY_FONT_8X16_DIR}/font8x16_table.h")
add_custom_command(
  OUTPUT "${VORLAY_FONT_8X16_TABLE}"
  COMMAND "${CMAKE_COMMAND}" "-DFONT=${VORLAY_FONT_8X16}" "-DOUT=${VORLAY_FONT_8X16_TABLE}"
          "-DGZIP=${VORLAY_GZIP}" -DHEIGHT=16 -DGLYPHS=256 -DNAME=kFont8x16
          -P "${CMAKE_CURRENT_LIST_DIR}/psf_font_table.cmake"
  DEPENDS "${VORLAY_FONT_8X16}" "${CMAKE_CURRENT_LIST_DIR}/psf_font_table.cmake"
  COMMENT "Building the 8x16 font table from ${VORLAY_FONT_8X16}"
  VERBATIM)
add_custom_target(vorlay_font8x16_table DEPENDS "${VORLAY_FONT_8X16_TABLE}")
add_library(vorlay_font8x16 INTERFACE)
target_include_directories(vorlay_font8x16 INTERFACE "${VORLAY_FONT_8X16_DIR}")
add_dependencies(vorlay_font8x16 vorlay_font8x16_table)
target_link_libraries(vorlay_formats PRIVATE vorlay_font8x16)
