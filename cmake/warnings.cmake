# Compiler warnings for our own targets; the dev preset turns them into errors.
add_library(vorlay_warnings INTERFACE)
target_compile_options(vorlay_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
  -Wno-sign-conversion)
if(VORLAY_WARNINGS_AS_ERRORS)
  target_compile_options(vorlay_warnings INTERFACE -Werror)
endif()
