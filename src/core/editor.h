// The editor object: owns the editor state and reaches the platform (cell buffer,
// console, heap) and the screen library bound to that buffer. Every procedure of the
// editor and its tools takes it by reference, so tests can run many editors at once.
#pragma once

#include <string>
#include <vector>

#include "core/editor_state.h"
#include "cells/console.h"
#include "os/heap_budget.h"
#include "os/program_execution.h"
#include "cells/video.h"
#include "screen/screen_lib.h"

namespace vorlay {

// Where the help file is looked for after the current directory, in order.
struct HelpLocations {
  std::vector<std::string> directories;
};

// Beside the executable first, so a build tree uses its own help file; then the data
// directory of the installation the executable sits in, and the configured one.
HelpLocations ProgramHelpLocations();

class Editor {
 public:
  Editor(Video& video, Console& console, HeapBudget& heap, std::vector<std::string> params,
         HelpLocations help = {});

  EditorState state;
  Video& video;
  Console& console;
  HeapBudget& heap;
  ScreenLib screen;
  // The screen-file parameters of the command line (options already taken out).
  const std::vector<std::string> params;
  const HelpLocations help;
  // Where the shell command finds the command processor; tests replace it.
  CommandProcessor commandProcessor;
};

// The program body: memory check, images, start-up, edit loop, shutdown. Returns the
// process exit code, which is always 0.
int Main(Editor& ed);
// Takes the seven images from the heap, back to back in slot order, all blank.
bool AllocateImages(Editor& ed);
void InitEditor(Editor& ed);
void EditLoop(Editor& ed);
void HandleCommandKey(Editor& ed);
// Waits for a key and leaves its code in lastKey (for an extended key, its scan code).
void WaitKey(Editor& ed);

}  // namespace vorlay
