// HTML (.html): one self-contained page, each screen a <pre> of UTF-8 glyphs in spans
// whose classes give the 16 foreground and background colours; blinking cells blink
// through a CSS animation at the VGA's rate, or show iCE bright backgrounds.
#pragma once

#include <span>
#include <string>

#include "formats/export_options.h"
#include "formats/record.h"

namespace vorlay::formats {

std::string ExportHtml(std::span<const Record> records, const ExportOptions& options);

}  // namespace vorlay::formats
