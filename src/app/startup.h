// The program body and start-up: the memory check, the seven images, the help pages, the
// screen named on the command line or the opening screen, and the character chart.
#pragma once

#include <optional>
#include <string>

#include "core/editor.h"

namespace vorlay {

// Beside the executable first, so a build tree uses its own help file; then the data
// directory of the installation the executable sits in, and the configured one.
HelpLocations ProgramHelpLocations();
// The --fonts folder when given, then the user's and the system's font folders.
FontLocations ProgramFontLocations(const std::optional<std::string>& fontsOption);

// The program body: memory check, images, start-up, edit loop, shutdown. Returns the
// process exit code, which is always 0.
int Main(Editor& ed);
// Takes the seven images from the heap, back to back in slot order, all blank.
bool AllocateImages(Editor& ed);
// True when the screen is work restored from a recovery file, which then stands in for
// the screen named on the command line, the opening screen and the read dialog.
bool InitEditor(Editor& ed);

}  // namespace vorlay
