# One static library per folder of src/, linked only to the layers it names, so that a call
# upwards fails to link; scripts/check-layers.sh reads the same vorlay_layer() lines of the
# top CMakeLists.txt and fails the build when a file includes a header it may not.
#
#   vorlay_layer(NAME [DEPENDS LOWER...])   the library vorlay_NAME from src/NAME/*.cpp
#
# A layer named in VORLAY_LEFT_OUT is not built (the other front end, or the zlib-backed PNG
# encoder where there is no zlib), and the layers above it do without it.

set(VORLAY_LAYER_STAMP ${CMAKE_BINARY_DIR}/layers.checked)
file(GLOB_RECURSE VORLAY_CHECKED_SOURCES CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp)
add_custom_command(OUTPUT ${VORLAY_LAYER_STAMP}
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-layers.sh ${PROJECT_SOURCE_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${VORLAY_LAYER_STAMP}
  DEPENDS ${VORLAY_CHECKED_SOURCES} ${PROJECT_SOURCE_DIR}/CMakeLists.txt
          ${PROJECT_SOURCE_DIR}/scripts/check-layers.sh
  COMMENT "Checking that every include runs down the layers"
  VERBATIM)
add_custom_target(vorlay_layer_check DEPENDS ${VORLAY_LAYER_STAMP})

function(vorlay_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "DEPENDS")
  if(name IN_LIST VORLAY_LEFT_OUT)
    return()
  endif()
  if(LAYER_DEPENDS AND VORLAY_LEFT_OUT)
    list(REMOVE_ITEM LAYER_DEPENDS ${VORLAY_LEFT_OUT})
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/(web_)?main\\.cpp$")  # the program entries are the executables'
  add_library(vorlay_${name} STATIC ${sources})
  target_include_directories(vorlay_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  list(TRANSFORM LAYER_DEPENDS PREPEND vorlay_)
  target_link_libraries(vorlay_${name} PUBLIC ${LAYER_DEPENDS} vorlay_warnings)
  add_dependencies(vorlay_${name} vorlay_layer_check)
endfunction()
