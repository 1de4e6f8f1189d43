// The browser's entry: the editor on the page's canvas. The page has made the working
// directory in the in-memory file system before this runs; the help file is built in, and
// the lettering fonts are those opened into the working directory.
#include <exception>

#include "app/startup.h"
#include "os/heap_budget.h"
#include "web/web_console.h"

namespace {

constexpr const char* kWorkingDir = "/files";  // as web/page.js makes it

}  // namespace

int main() {
  using namespace vorlay;
  Video video(kColourTextMode);
  web::WebConsole console(video);
  HeapBudget heap;
  Editor editor(video, console, heap, {}, HelpLocations{{"/vorlay"}}, FontLocations{{kWorkingDir}});
  try {
    const int status = Main(editor);
    console.End("");
    return status;
  } catch (const std::exception& error) {
    console.End(error.what());
    return 1;
  }
}
