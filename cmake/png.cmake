# The PNG encoder (src/png) is the only part of the interchange formats that needs zlib.
find_package(ZLIB REQUIRED)
target_link_libraries(vorlay_png PUBLIC ZLIB::ZLIB)
