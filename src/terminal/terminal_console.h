// The console on a real terminal (ncursesw): keys decoded to PC keys, and the cell
// buffer drawn as CP437 glyphs in PC colours each time the editor is about to wait for a
// key. The terminal is restored on every way out: destruction, a stop signal (SIGTERM,
// SIGHUP, SIGINT: restored, then the process ends by that signal), fatal signals, and a
// quit while the terminal is too small (QuitRequested). Its size is the terminal's own,
// never LINES or COLUMNS.
#pragma once

#include <memory>

#include "cells/console.h"
#include "cells/video.h"

namespace vorlay {

class TerminalConsole : public Console {
 public:
  // Puts the terminal into the editor's mode; the destructor restores it. Text mode 7 of
  // `video` shows attributes by the monochrome adapter's rules. Throws std::runtime_error
  // when standard input and output are not a terminal curses can drive.
  explicit TerminalConsole(Video& video);
  ~TerminalConsole() override;

  // Thrown by ReadKey and KeyWaiting when the user quits while the terminal is too small
  // to show the design; the terminal is given back as the console is destroyed.
  struct QuitRequested {};

  bool KeyWaiting() override;

  // True when the terminal has fewer than 8 colours (the start-up text mode is then 7).
  static bool TerminalIsMonochrome();

 protected:
  std::optional<Key> WaitForKey(int timeoutMs) override;
  void Suspend() override;
  void Resume() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vorlay
