// The console on a web page: the cell buffer and the presentation (row 26, the highlight)
// drawn on the page's canvas each time the editor is about to wait, and keys from the
// page's queue. The editor's loops block in
// ReadKey as they do on a terminal; under Asyncify that wait gives the browser back its
// event loop until the page has a key. No program can run in a page: RunProgram says the
// command processor is not there.
#pragma once

#include "cells/console.h"
#include "cells/video.h"
#include "web/canvas_frame.h"

namespace vorlay::web {

class WebConsole : public Console {
 public:
  explicit WebConsole(Video& video);
  ~WebConsole() override;

  bool KeyWaiting() override;

  // Draws what the screen holds now, in the style the page asks for.
  void Present();
  // Shows the last screen and tells the page the editor has ended. A failure ends the
  // module itself (an abort), which the page reports.
  void End();

 protected:
  // The page's wait ends with a key, or with nothing once timeoutMs have gone by.
  std::optional<Key> WaitForKey(int timeoutMs) override;
  void Suspend() override {}
  void Resume() override {}

 private:
  CanvasFrame frame_;
};

}  // namespace vorlay::web
