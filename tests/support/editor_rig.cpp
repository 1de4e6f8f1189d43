// Scripted editor for tests.
#include "support/editor_rig.h"

#include <stdexcept>

namespace vorlay::test {

EditorRig::EditorRig(std::vector<std::string> params, ProgramExecutor executor,
                     std::size_t heapBytes, HelpLocations help)
    : console(video, std::move(executor)),
      heap(heapBytes),
      ed(video, console, heap, std::move(params), std::move(help)) {}

void EditorRig::Start() {
  ed.screen.InitScreenLib();
  if (!AllocateImages(ed)) throw std::runtime_error("the test heap is too small for the images");
  InitEditor(ed);
}

bool EditorRig::RunMain() {
  try {
    Main(ed);
    return true;
  } catch (const ScriptExhausted&) {
    return false;
  }
}

bool EditorRig::RunCommand(void (*command)(Editor&)) {
  try {
    command(ed);
    return true;
  } catch (const ScriptExhausted&) {
    return false;
  }
}

void EditorRig::Run() {
  try {
    EditLoop(ed);
  } catch (const ScriptExhausted&) {
    // The script is used up: the editor was waiting for the next key.
  }
}

}  // namespace vorlay::test
