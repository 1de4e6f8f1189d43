// The console on a real terminal (ncursesw): keys decoded to PC keys, and the cell
// buffer drawn as CP437 glyphs in PC colours each time the editor is about to wait for a
// key. The terminal is restored on every way out: destruction, a stop signal (SIGTERM,
// SIGHUP, SIGINT: restored, then the process ends by that signal), fatal signals, and a
// quit while the terminal is too small (QuitRequested). Its size is the terminal's own,
// never LINES or COLUMNS. Where the terminal reports the mouse and the options allow, it is
// asked to (SGR mode 1006, presses, moves while held and releases), and asked to stop on
// every way out, as the other modes are given back.
#pragma once

#include <memory>

#include "cells/console.h"
#include "cells/video.h"
#include "terminal/terminal_options.h"

namespace vorlay {

class TerminalConsole : public Console {
 public:
  // Puts the terminal into the editor's mode; the destructor restores it. Throws
  // std::runtime_error when standard input and output are not a terminal curses can drive.
  TerminalConsole(Video& video, const TerminalOptions& options);
  ~TerminalConsole() override;

  // Thrown by ReadKey and KeyWaiting when the user quits while the terminal is too small
  // to show the design; the terminal is given back as the console is destroyed.
  struct QuitRequested {};

  bool KeyWaiting() override;

 protected:
  std::optional<Key> WaitForKey(int timeoutMs) override;
  void Suspend() override;
  void Resume() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vorlay
