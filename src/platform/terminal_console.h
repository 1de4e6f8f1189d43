// The console on a real terminal (ncursesw): keys decoded to PC key codes, and the cell
// buffer drawn as CP437 glyphs in PC colours each time the editor waits for a key.
#pragma once

#include <memory>

#include "platform/console.h"
#include "platform/video.h"

namespace vorlay {

struct TerminalOptions {
  bool mono = false;  // show attributes by the monochrome adapter's rules
};

class TerminalConsole : public Console {
 public:
  // Puts the terminal into the editor's mode; the destructor restores it.
  TerminalConsole(Video& video, TerminalOptions options);
  ~TerminalConsole() override;

  std::uint8_t ReadKey() override;
  bool KeyWaiting() override;

  // True when the terminal has no colours (the start-up text mode is then 7).
  static bool TerminalIsMonochrome();

 protected:
  void Suspend() override;
  void Resume() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vorlay
