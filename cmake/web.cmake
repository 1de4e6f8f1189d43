# The browser build (emscripten): the editor on a canvas as a static site in VORLAY_SITE_DIR,
# made of web/ (the page and its scripts), vorlay.js and vorlay.wasm, with the help file
# built into the module. emscripten here has no zlib, minizip or libdeflate, so the formats
# are built without the PNG encoder and the fonts without their zip reader (each says so
# when asked), and the recovery files' CRC-32 is the files layer's own. The web preset makes
# the page (VORLAY_PAGE); web-tests, with exceptions for GoogleTest, makes the core's tests
# for node and leaves the page to the web preset.
option(VORLAY_PAGE "Build the page's module and its static site" ON)
set(VORLAY_SITE_DIR "${CMAKE_BINARY_DIR}/site" CACHE PATH "Where the web build puts its static site")

set_source_files_properties(src/formats/png_export.cpp PROPERTIES HEADER_FILE_ONLY ON)
target_compile_definitions(vorlay_formats PRIVATE VORLAY_NO_PNG_ENCODER)
set_source_files_properties(src/fonts/zip_member.cpp PROPERTIES HEADER_FILE_ONLY ON)
target_compile_definitions(vorlay_fonts PRIVATE VORLAY_NO_ZIP)
target_compile_definitions(vorlay_files PRIVATE VORLAY_NO_LIBDEFLATE)

if(NOT VORLAY_PAGE)
  return()
endif()

# The page's code is compiled without exceptions, not merely with them uncaught: a
# throwing libc++ (a string or vector too long, a substr out of range) else brings
# __cxa_throw, the exception classes' typeinfo and libc++abi's type matching. The
# signal handlers that refuse a second install throw; the page installs none.
get_property(VORLAY_WEB_TARGETS DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
foreach(target IN LISTS VORLAY_WEB_TARGETS)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    target_compile_options(${target} PRIVATE -fno-exceptions)
  endif()
endforeach()
set_source_files_properties(src/os/signal_save.cpp PROPERTIES COMPILE_OPTIONS -fexceptions)

# The module's size is what a visitor waits for: no exceptions (libc++'s checks abort the
# module, which the page reports), the small allocator, Asyncify only where a wait can
# be on the stack, and in the glue only the options web/page.js gives the module and the
# browser's own TextDecoder.
set(VORLAY_PAGE_LINK_OPTIONS
  -fno-exceptions -sMALLOC=emmalloc
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sMODULARIZE -sEXPORT_ES6 -sEXPORT_NAME=createVorlay -sENVIRONMENT=web
  "-sINCOMING_MODULE_JS_API=[arguments,onAbort,instantiateWasm,preRun]" -sTEXTDECODER=2
  -sEXPORTED_FUNCTIONS=_main,_vorlay_web_redraw,_vorlay_web_open,_vorlay_web_cp437,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=FS,ENV,UTF8ToString
  "SHELL:--embed-file ${VORLAY_HELP_FILE}@/vorlay/Help16.Vor")

# ReadKey waits for the page's next event (an import of EM_ASYNC_JS), the editor's loops
# staying as they are. Which functions can be on the stack then is read from the module
# itself, linked once more exactly so but with names and nothing instrumented.
add_executable(vorlay_page_calls src/app/web_main.cpp)
target_compile_options(vorlay_page_calls PRIVATE -fno-exceptions)
target_link_libraries(vorlay_page_calls PRIVATE vorlay_app)
add_dependencies(vorlay_page_calls vorlay_help)
set_target_properties(vorlay_page_calls PROPERTIES SUFFIX .js)
file(WRITE "${CMAKE_BINARY_DIR}/asyncify-none.txt" "*\n")
target_link_options(vorlay_page_calls PRIVATE ${VORLAY_PAGE_LINK_OPTIONS} --profiling-funcs
                    "-sASYNCIFY_REMOVE=@${CMAKE_BINARY_DIR}/asyncify-none.txt")
set(VORLAY_ASYNCIFY_ONLY "${CMAKE_BINARY_DIR}/asyncify-only.txt")
add_custom_command(OUTPUT "${VORLAY_ASYNCIFY_ONLY}"
  COMMAND python3 ${PROJECT_SOURCE_DIR}/scripts/asyncify-only.py
          "$<TARGET_FILE_DIR:vorlay_page_calls>/vorlay_page_calls.wasm" vorlay_page_wait_event > "${VORLAY_ASYNCIFY_ONLY}"
  DEPENDS vorlay_page_calls ${PROJECT_SOURCE_DIR}/scripts/asyncify-only.py
  COMMENT "Finding the functions that can wait for the page"
  VERBATIM)
add_custom_target(vorlay_asyncify_only DEPENDS "${VORLAY_ASYNCIFY_ONLY}")

add_executable(vorlay_page src/app/web_main.cpp)
target_compile_options(vorlay_page PRIVATE -fno-exceptions)
target_link_libraries(vorlay_page PRIVATE vorlay_app)
add_dependencies(vorlay_page vorlay_help vorlay_asyncify_only)
set_target_properties(vorlay_page PROPERTIES OUTPUT_NAME vorlay SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY "${VORLAY_SITE_DIR}")
# The instrumented code is optimised once more, after Asyncify; only here, as the list was
# read from the functions Asyncify sees.
target_link_options(vorlay_page PRIVATE ${VORLAY_PAGE_LINK_OPTIONS} "-sASYNCIFY_ONLY=@${VORLAY_ASYNCIFY_ONLY}"
                    -sBINARYEN_EXTRA_PASSES=-Oz)
set_property(TARGET vorlay_page APPEND PROPERTY LINK_DEPENDS "${VORLAY_HELP_FILE}" "${VORLAY_ASYNCIFY_ONLY}")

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
