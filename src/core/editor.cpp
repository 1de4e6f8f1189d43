// The editor object and key waiting.
#include "core/editor.h"

#include <utility>

namespace vorlay {

// Video, console and heap are held by reference, so they must outlive the editor. The screen
// library is given the same video and console, so its drawing and the editor's reads meet in one
// buffer.
Editor::Editor(Video& video_, Console& console_, HeapBudget& heap_,
               std::vector<std::string> params_, HelpLocations help_, FontLocations fonts_, bool classic_)
    : video(video_),
      console(console_),
      heap(heap_),
      screen(video_, console_),
      params(std::move(params_)),
      help(std::move(help_)),
      fonts(std::move(fonts_)),
      classic(classic_) {}

Key WaitKey(Editor& ed) { return ed.console.ReadKey(); }

void TakeAttrUnderCursor(Editor& ed) {
  ed.state.currentAttr = ed.screen.AttrAt(ed.console.CursorX(), ed.console.CursorY());
}

}  // namespace vorlay
