# The browser build (emscripten, the web preset): the editor on a canvas as a static site in
# VORLAY_SITE_DIR, made of web/ (the page and its scripts), vorlay.js and vorlay.wasm, with
# the help file built into the module. emscripten here has no zlib, minizip or libdeflate, so
# the formats are built without the PNG encoder and the fonts without their zip reader; each
# says so when asked. The recovery files' CRC-32 is then the files layer's own.
set(VORLAY_SITE_DIR "${CMAKE_BINARY_DIR}/site" CACHE PATH "Where the web build puts its static site")

set_source_files_properties(src/formats/png_export.cpp PROPERTIES HEADER_FILE_ONLY ON)
target_compile_definitions(vorlay_formats PRIVATE VORLAY_NO_PNG_ENCODER)
set_source_files_properties(src/fonts/zip_member.cpp PROPERTIES HEADER_FILE_ONLY ON)
target_compile_definitions(vorlay_fonts PRIVATE VORLAY_NO_ZIP)
target_compile_definitions(vorlay_files PRIVATE VORLAY_NO_LIBDEFLATE)

add_executable(vorlay_page src/app/web_main.cpp)
target_link_libraries(vorlay_page PRIVATE vorlay_app)
add_dependencies(vorlay_page vorlay_help)
set_target_properties(vorlay_page PROPERTIES OUTPUT_NAME vorlay SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY "${VORLAY_SITE_DIR}")
target_link_options(vorlay_page PRIVATE
  # ReadKey waits for the page's next key: the editor's loops stay as they are.
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sMODULARIZE -sEXPORT_ES6 -sEXPORT_NAME=createVorlay -sENVIRONMENT=web
  -sEXPORTED_FUNCTIONS=_main,_vorlay_web_redraw,_vorlay_web_open,_vorlay_web_cp437,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString
  "SHELL:--embed-file ${VORLAY_HELP_FILE}@/vorlay/Help16.Vor")
set_property(TARGET vorlay_page APPEND PROPERTY LINK_DEPENDS "${VORLAY_HELP_FILE}")

file(GLOB VORLAY_PAGE_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/*)
set(VORLAY_SITE_STAMP "${CMAKE_BINARY_DIR}/site.copied")
add_custom_command(OUTPUT "${VORLAY_SITE_STAMP}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${VORLAY_SITE_DIR}"
  COMMAND ${CMAKE_COMMAND} -E copy ${VORLAY_PAGE_FILES} "${VORLAY_SITE_DIR}"
  COMMAND ${CMAKE_COMMAND} -E touch "${VORLAY_SITE_STAMP}"
  DEPENDS ${VORLAY_PAGE_FILES}
  COMMENT "Copying the page into ${VORLAY_SITE_DIR}"
  VERBATIM)
add_custom_target(vorlay_site ALL DEPENDS "${VORLAY_SITE_STAMP}" vorlay_page)
