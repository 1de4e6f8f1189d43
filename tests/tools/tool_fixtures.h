// Expected screens for the tool tests: frames drawn from the glyph table of the four line
// styles, as a tool should leave them, and whole screens compared as text and attributes,
// either with another screen or with a fixture plus the cells a case expects to change.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cells/video.h"

namespace vorlay::test {

// The outline of (x1,y1)-(x2,y2) as the frame of `style` in `attr`: styles 1-4 are the
// line styles, any other value is drawn as that character on every side.
void PaintFrame(Video& video, int x1, int y1, int x2, int y2, std::uint8_t style,
                std::uint8_t attr);

// Text and attribute snapshots of the whole screen, for one comparison with a readable diff.
std::string Screen(const Video& video);

// Compares the whole screen, text and attributes; `what` names the case in a failure.
void ExpectSameScreen(const Video& actual, const Video& expected, const std::string& what = "");

// A cell run that a case expects to differ from the fixture: text from (x, y) eastwards.
struct CellRun {
  int x, y;
  std::string text;  // CP437 bytes
  std::uint8_t attr;
};

// Compares the whole screen with the fixture `arrange` draws plus the changed runs.
void ExpectScreen(const Video& actual, void (*arrange)(Video&), const std::vector<CellRun>& changes);

}  // namespace vorlay::test
