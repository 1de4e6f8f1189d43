// The browser's entry: the editor on the page's canvas. The page has made the working
// directory in the in-memory file system before this runs, and set XDG_STATE_HOME to the
// state directory it keeps in the browser's storage; the help file is built in, and the
// lettering fonts are those opened into the working directory. The page's "?classic"
// arrives as --classic, the editor's own option.
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/session_listener.h"
#include "app/startup.h"
#include "files/recovery_store.h"
#include "os/heap_budget.h"
#include "web/web_console.h"

namespace {

constexpr const char* kWorkingDir = "/files";  // as web/page.js makes it

}  // namespace

int main(int argc, char** argv) {
  using namespace vorlay;
  const CommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  Video video(kColourTextMode);
  web::WebConsole console(video);
  // A page gets no signals: what ends it unasked is a closed tab, and the page has kept
  // every write of the recovery file by then.
  const std::unique_ptr<RecoverySlot> slot = line.classic ? nullptr : RecoverySlot::Open(RecoveryDirectory());
  HeapBudget heap;
  Editor editor(video, console, heap, {}, HelpLocations{{"/vorlay"}}, FontLocations{{kWorkingDir}}, line.classic);
  editor.recovery.Attach(slot.get());
  SessionListener listener(editor);
  if (!line.classic) console.SetListener(&listener);
  const int status = Main(editor);
  console.SetListener(nullptr);
  console.End();
  return status;
}
