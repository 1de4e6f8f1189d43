// A real editor wired to a scripted console, for driving it with keys in tests.
// Run() feeds the script to the edit loop until the keys run out.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "cells/keys.h"
#include "cells/video.h"
#include "core/editor.h"
#include "os/heap_budget.h"
#include "support/scripted_console.h"

namespace vorlay::test {

struct EditorRig {
  explicit EditorRig(std::vector<std::string> params = {},
                     ProgramExecutor executor = ScriptedConsole::RecordingExecutor(0),
                     std::size_t heapBytes = kHeapBytes, HelpLocations help = {},
                     FontLocations fonts = {});

  // Allocates the images and runs InitEditor as Main does, with no keys waiting.
  void Start();
  // Runs the whole program body until the script is used up; true if it ran to its end.
  bool RunMain();
  // Runs one command (a tool, a dialog, a panel) on the started editor until it returns or
  // the script runs out; false means it was still waiting for a key, so the screen shows
  // what the user would see at that moment. The key a command returns is kept in exitKey.
  template <typename Command>
  bool RunCommand(Command command) {
    try {
      if constexpr (std::is_same_v<std::invoke_result_t<Command, Editor&>, Key>) {
        exitKey = command(ed);
      } else {
        command(ed);
      }
      return true;
    } catch (const ScriptExhausted&) {
      return false;  // the command was waiting for the next key
    }
  }
  // Raw keys: text, one typed code, or Ext(scan) for an extended key. Named keys are pushed
  // as key scripts (support/key_script.h).
  void Keys(std::string_view text) { console.PushText(text); }
  void Type(std::uint8_t code) { console.Push(code); }
  void Ext(std::uint8_t scanCode) { console.PushExtended(scanCode); }
  // Runs the edit loop until the script is used up (or the user quits).
  void Run();
  std::pair<int, int> Cursor() const { return {video.CursorX(), video.CursorY()}; }

  // The key the last command run by RunCommand returned, when it returned one.
  std::optional<Key> exitKey;
  Video video;
  ScriptedConsole console;
  HeapBudget heap;
  Editor ed;
};

}  // namespace vorlay::test
