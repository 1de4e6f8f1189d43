// The console the editor talks to: keys in, cursor, screen clearing, one line of
// output, and running a program with the terminal handed over. The cursor and the
// screen are those of the cell buffer; implementations supply keys and presentation.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "cells/keys.h"
#include "cells/video.h"

namespace vorlay {

// Runs a program and waits for it; the result is 0 when it ran, else a DOS error code.
using ProgramExecutor = std::function<int(const std::string& path, const std::string& args)>;

class Console {
 public:
  Console(Video& video, ProgramExecutor executor);
  virtual ~Console() = default;
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Blocking read of one key. Before it blocks, the console shows what changed on the screen.
  virtual Key ReadKey() = 0;
  // True when a key has been typed ahead and the next ReadKey will not block.
  virtual bool KeyWaiting() = 0;

  int CursorX() const { return video_.CursorX(); }
  int CursorY() const { return video_.CursorY(); }
  void PlaceCursor(int x, int y) { video_.SetCursor(x, y); }

  // Blanks in the console's text attribute, cursor at (1,1).
  void ClearScreen();
  // The line at the cursor in the console attribute; the cursor goes to the next row.
  void WriteLine(std::string_view text);
  std::uint8_t TextAttr() const { return textAttr_; }

  // Hands the terminal over to the program in its normal mode and takes it back after.
  int RunProgram(const std::string& path, const std::string& args);

 protected:
  virtual void Suspend() = 0;
  virtual void Resume() = 0;
  Video& video_;

 private:
  ProgramExecutor executor_;
  std::uint8_t textAttr_;
};

}  // namespace vorlay
