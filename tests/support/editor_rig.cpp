// Scripted editor for tests.
#include "support/editor_rig.h"

#include <stdexcept>

#include "app/edit_loop.h"
#include "app/startup.h"

namespace vorlay::test {

// Builds the console on the rig's own video and the editor on both, then drives the editor through
// RunCommand, which ends when the script does.
EditorRig::EditorRig(std::vector<std::string> params, ProgramExecutor executor,
                     std::size_t heapBytes, HelpLocations help, FontLocations fonts)
    : console(video, std::move(executor)),
      heap(heapBytes),
      ed(video, console, heap, std::move(params), std::move(help), std::move(fonts)) {}

void EditorRig::Start() {
  // The images must exist before InitEditor runs, so a heap too small for them stops the test
  // here.
  if (!AllocateImages(ed)) throw std::runtime_error("the test heap is too small for the images");
  InitEditor(ed);
}

bool EditorRig::RunMain() {
  // The lambda returns nothing, so exitKey keeps its earlier value.
  return RunCommand([](Editor& editor) { Main(editor); });
}

void EditorRig::Run() { RunCommand(EditLoop); }

}  // namespace vorlay::test
