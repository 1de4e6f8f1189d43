// A real editor wired to a scripted console, for driving it with keys in tests.
// Run() feeds the script to the edit loop until the keys run out.
#pragma once

#include <string>
#include <vector>

#include "core/editor.h"
#include "os/heap_budget.h"
#include "support/scripted_console.h"
#include "cells/video.h"

namespace vorlay::test {

struct EditorRig {
  explicit EditorRig(std::vector<std::string> params = {},
                     ProgramExecutor executor = ScriptedConsole::RecordingExecutor(0),
                     std::size_t heapBytes = kHeapBytes, HelpLocations help = {});

  // Allocates the images and runs InitEditor as Main does, with no keys waiting.
  void Start();
  // Runs the whole program body until the script is used up; true if it ran to its end.
  bool RunMain();
  // Runs one command (a tool, a dialog, a panel) on the started editor until it returns or
  // the script runs out; false means it was still waiting for a key, so the screen shows
  // what the user would see at that moment.
  bool RunCommand(void (*command)(Editor&));
  // Raw keys: text, one code, or Ext(scan) for an extended key. Named keys are pushed as
  // key scripts (support/key_script.h).
  void Keys(std::string_view text) { console.PushText(text); }
  void Key(std::uint8_t code) { console.Push(code); }
  void Ext(std::uint8_t scanCode) { console.PushExtended(scanCode); }
  // Runs the edit loop until the script is used up (or the user quits).
  void Run();
  std::pair<int, int> Cursor() const { return {video.CursorX(), video.CursorY()}; }

  Video video;
  ScriptedConsole console;
  HeapBudget heap;
  Editor ed;
};

}  // namespace vorlay::test
