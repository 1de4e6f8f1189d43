// Entry point: options, the terminal, and the editor's program body.
#include <cstdio>
#include <string>
#include <vector>

#include "core/command_line.h"
#include "core/editor.h"
#include "platform/heap_budget.h"
#include "platform/terminal_console.h"

int main(int argc, char** argv) {
  using namespace vorlay;
  const CommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!line.error.empty()) {
    std::fprintf(stderr, "vorlay: unknown option %s\n%s", line.error.c_str(), UsageText().c_str());
    return 2;
  }
  if (line.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (line.version) {
    std::printf("vorlay %s\n", VORLAY_VERSION);
    return 0;
  }
  // Monochrome is the start-up text mode 7; the terminal decides when not asked.
  Video video(line.mono || TerminalConsole::TerminalIsMonochrome() ? kMonoTextMode : kColourTextMode);
  TerminalConsole console(video, TerminalOptions{line.mono});
  HeapBudget heap;
  Editor editor(video, console, heap, line.params, ProgramHelpLocations());
  return Main(editor);
}
