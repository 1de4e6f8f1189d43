// A screen library on its own cell buffer and scripted console, for the library's tests.
#pragma once

#include <utility>

#include "cells/video.h"
#include "screen/screen_lib.h"
#include "support/scripted_console.h"

namespace vorlay::test {

struct ScreenRig {
  std::pair<int, int> Cursor() const { return {video.CursorX(), video.CursorY()}; }

  Video video;
  ScriptedConsole console{video};
  ScreenLib screen{video, console};
};

}  // namespace vorlay::test
