# The help file Help16.Vor: built from its readable source data/help16.txt by a small
# generator of ours, placed beside the vorlay executable (where the program looks after
# the current directory) and installed into the data directory.
add_executable(vorlay_help_gen generators/help_file_gen.cpp)
target_link_libraries(vorlay_help_gen PRIVATE vorlay_cells)
if(EMSCRIPTEN)  # then node runs it at build time, on the real file system
  target_link_options(vorlay_help_gen PRIVATE -sNODERAWFS=1)
endif()

set(VORLAY_HELP_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/data/help16.txt)
set(VORLAY_HELP_FILE ${CMAKE_CURRENT_BINARY_DIR}/Help16.Vor)
add_custom_command(OUTPUT ${VORLAY_HELP_FILE}
  COMMAND vorlay_help_gen ${VORLAY_HELP_SOURCE} ${VORLAY_HELP_FILE} ${PROJECT_VERSION}
  DEPENDS vorlay_help_gen ${VORLAY_HELP_SOURCE}
  COMMENT "Building the help file Help16.Vor"
  VERBATIM)
add_custom_target(vorlay_help ALL DEPENDS ${VORLAY_HELP_FILE})

install(FILES ${VORLAY_HELP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/vorlay)
# The data directory as seen from the installed executable, so that an installation
# moved elsewhere (make install PREFIX=...) still finds its help file.
file(RELATIVE_PATH VORLAY_DATA_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/vorlay)
target_compile_definitions(vorlay_app PRIVATE VORLAY_DATA_FROM_BIN="${VORLAY_DATA_FROM_BIN}")
