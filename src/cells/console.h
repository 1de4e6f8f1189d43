// The console the editor talks to: keys in, cursor, screen clearing, one line of
// output, and running a program with the terminal handed over. The cursor and the
// screen are those of the cell buffer; implementations supply keys and presentation.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "cells/keys.h"
#include "cells/presentation.h"
#include "cells/video.h"

namespace vorlay {

// The editor's part in every key read, whichever of its loops reads: before the console
// shows the screen and waits, BeforeKeyRead brings the presentation up to date (it is
// also the safe point between the steps of any command); a wait that lasts IdleDelayMs
// ends in Idle, and the wait goes on after BeforeKeyRead again. What the front end gave is
// then what Meaning makes of it, where the reader is: the same key, another, or nothing
// (the wait goes on).
class KeyReadListener {
 public:
  virtual ~KeyReadListener() = default;
  virtual void BeforeKeyRead(Presentation& presentation) = 0;
  virtual std::optional<Key> Meaning(Key key) = 0;
  // How long the next wait may last before Idle; negative for as long as it takes.
  virtual int IdleDelayMs() = 0;
  virtual void Idle() = 0;
};

// Runs a program and waits for it; the result is 0 when it ran, else a DOS error code.
using ProgramExecutor = std::function<int(const std::string& path, const std::string& args)>;

class Console {
 public:
  Console(Video& video, ProgramExecutor executor);
  virtual ~Console() = default;
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Blocking read of one key or pointer event. Before it blocks, the console shows what
  // changed on the screen.
  Key ReadKey();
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

  // None by default: the plain 80x25 look, no idle work.
  void SetListener(KeyReadListener* listener) { listener_ = listener; }
  const Presentation& CurrentPresentation() const { return presentation_; }

 protected:
  // Shows the screen and CurrentPresentation(), then waits for a key no longer than
  // timeoutMs when that is not negative; nothing when the time ran out. A front end that
  // reads a pointer gives its events here too (Key::Pointer), on the design's cells only.
  virtual std::optional<Key> WaitForKey(int timeoutMs) = 0;
  virtual void Suspend() = 0;
  virtual void Resume() = 0;
  Video& video_;

 private:
  ProgramExecutor executor_;
  std::uint8_t textAttr_;
  KeyReadListener* listener_ = nullptr;
  Presentation presentation_;
};

}  // namespace vorlay
