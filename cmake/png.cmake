# The PNG encoder: the only part of the interchange formats that needs zlib. It is a library
# of its own (src/formats/png/, taken out of the globbed sources) so that a build without
# zlib, such as a browser front end, can leave it out with the PNG export.
find_package(ZLIB REQUIRED)
file(GLOB VORLAY_PNG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/formats/png/*.cpp)
list(REMOVE_ITEM VORLAY_SOURCES ${VORLAY_PNG_SOURCES})
add_library(vorlay_png STATIC ${VORLAY_PNG_SOURCES})
target_include_directories(vorlay_png PUBLIC src)
target_link_libraries(vorlay_png PUBLIC ZLIB::ZLIB PRIVATE vorlay_warnings)
