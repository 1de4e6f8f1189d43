# The C++ runtime inside the release editor: resolving libstdc++'s symbols at every start
# costs about 1.8M instructions, most of what the editor spends before its first frame.
# Sanitized builds keep the shared runtime that the sanitizers expect.
option(VORLAY_STATIC_RUNTIME "Link libstdc++ and libgcc into the editor statically" OFF)
if(VORLAY_STATIC_RUNTIME)
  target_link_options(vorlay PRIVATE -static-libstdc++ -static-libgcc)
endif()
