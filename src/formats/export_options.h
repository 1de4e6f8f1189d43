// How an export renders and labels a picture. Formats take what applies to them.
#pragma once

#include <string>

namespace vorlay::formats {

struct ExportOptions {
  // Attribute bit 7 is a bright background (iCE colours) instead of blink.
  bool ice = false;
  // Pictures: 9-pixel character columns (the VGA text mode's) instead of 8.
  bool ninePixel = false;
  // PNG: a screen with blinking cells becomes an animated PNG of its two phases.
  bool blinkFrames = false;
  // SAUCE fields (and the HTML page's title), in UTF-8; SAUCE keeps them in code page 437,
  // cut to their field widths.
  std::string title;
  std::string author;
  std::string group;
  // SAUCE creation date, "CCYYMMDD"; the caller supplies it so that output is reproducible.
  std::string date;
  // The output file's name: the C source export names its array after it.
  std::string name;
};

}  // namespace vorlay::formats
