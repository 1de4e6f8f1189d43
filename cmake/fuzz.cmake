# libFuzzer targets (`make fuzz`, clang only). Our code gets coverage instrumentation with
# AddressSanitizer and UndefinedBehaviorSanitizer; each fuzz/*_fuzz.cpp is one target.
option(VORLAY_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
if(VORLAY_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VORLAY_FUZZ needs clang (CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
