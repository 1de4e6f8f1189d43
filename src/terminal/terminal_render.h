// Drawing the cell buffer on the terminal: the frame writer's bytes go straight to the
// terminal (curses keeps the modes and the input, not the drawing), and the terminal
// cursor shows on the buffer's cursor. The 80x25 screen sits at the top-left.
#pragma once

#include <string_view>

#include "cells/presentation.h"
#include "cells/video.h"
#include "terminal/frame_writer.h"

namespace vorlay {

class TerminalRenderer {
 public:
  // Call once curses has started: the terminal's strings come from its terminfo entry,
  // and curses has left the attributes plain (it resets them as it starts). `ascii`: the
  // glyphs for a terminal that does not decode UTF-8.
  TerminalRenderer(Palette palette, bool ascii);

  // Bytes written straight to the terminal, as frames are.
  static void Send(std::string_view bytes);

  // True while the terminal is at least 80x25.
  static bool Fits();
  // Shows what changed since the last frame; row 26 shows the information row when the
  // terminal has that row.
  void Draw(const Video& video, const Presentation& presentation);
  // The one-line request for a larger terminal, in place of the screen.
  void ShowSizeMessage();
  // The terminal was cleared or changed size: the next frame paints every cell.
  void Invalidate() { writer_.Invalidate(); }

 private:
  void SetCursorVisible(bool visible);

  FrameWriter writer_;
  int cursorVisible_ = -1;
};

}  // namespace vorlay
