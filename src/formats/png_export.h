// PNG (.png): the records as the VGA text mode shows them (see raster.h), one picture 400
// pixels high per screen, 640 or 720 wide, in 16 palette colours at 4 bits a pixel.
// Blinking cells show their visible phase; with blink frames, a screen that has any is an
// animated PNG of both phases, each shown for 16 frames of the VGA's 70 Hz, as the
// hardware blinks.
#pragma once

#include <span>
#include <string>

#include "formats/export_options.h"
#include "formats/record.h"

namespace vorlay::formats {

std::string ExportPng(std::span<const Record> records, const ExportOptions& options);

}  // namespace vorlay::formats
