// The editor object: owns the editor state and reaches the machine below it (cell
// buffer, console, heap) and the screen library bound to that buffer. Every procedure of
// the editor and its tools takes it by reference, so tests can run many editors at once.
#pragma once

#include <string>
#include <vector>

#include "cells/console.h"
#include "cells/keys.h"
#include "cells/video.h"
#include "core/editor_state.h"
#include "core/recovery_keeper.h"
#include "core/undo_history.h"
#include "os/heap_budget.h"
#include "os/program_execution.h"
#include "screen/screen_lib.h"

namespace vorlay {

// Where the help file is looked for after the current directory, in order.
struct HelpLocations {
  std::vector<std::string> directories;
};

// The folders the lettering tool lists its fonts from, in order.
struct FontLocations {
  std::vector<std::string> folders;
};

class Editor {
 public:
  // `classic` leaves out every addition to the design's own behaviour: no undo, and (wired
  // in by the program) no information row, highlight or recovery file.
  Editor(Video& video, Console& console, HeapBudget& heap, std::vector<std::string> params,
         HelpLocations help = {}, FontLocations fonts = {}, bool classic = false);

  EditorState state;
  Video& video;
  Console& console;
  HeapBudget& heap;
  ScreenLib screen;
  // The screen-file parameters of the command line (options already taken out).
  const std::vector<std::string> params;
  const HelpLocations help;
  const FontLocations fonts;
  const bool classic;
  // Where the shell command finds the command processor; tests replace it.
  CommandProcessor commandProcessor;
  // The edit loop's steps: each command, and each run of typing.
  UndoHistory undo;
  // The copy of unsaved work; off until the program gives it a recovery file.
  RecoveryKeeper recovery;
};

// Waits for any key and gives it back.
Key WaitKey(Editor& ed);
// currentAttr becomes the attribute of the cell under the cursor: after every whole-screen
// picker, and whenever the screen is replaced as a whole (start-up, a read, a clear), so
// that the next whole-screen pick finds cells in it.
void TakeAttrUnderCursor(Editor& ed);

}  // namespace vorlay
