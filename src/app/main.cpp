// Entry point: options, the terminal, and the editor's program body.
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/message_text.h"
#include "app/startup.h"
#include "os/heap_budget.h"
#include "terminal/terminal_console.h"

namespace {

int RunEditor(const vorlay::CommandLine& line) {
  using namespace vorlay;
  // Monochrome is the start-up text mode 7; the terminal decides when not asked.
  Video video(line.mono || TerminalConsole::TerminalIsMonochrome() ? kMonoTextMode : kColourTextMode);
  TerminalConsole console(video);
  HeapBudget heap;
  Editor editor(video, console, heap, line.params, ProgramHelpLocations(), ProgramFontLocations(line.fonts));
  return Main(editor);
}

// --help and --version: output that did not arrive is a failure, not a success.
int Print(const std::string& text) {
  if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return 0;
  std::fprintf(stderr, "vorlay: cannot write to standard output: %s\n", std::strerror(errno));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vorlay;
  // The locale says which characters a message may show as they are.
  std::setlocale(LC_ALL, "");
  const CommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!line.error.empty()) {
    std::fprintf(stderr, "vorlay: %s\n%s", PrintableText(line.error).c_str(), UsageText().c_str());
    return 2;
  }
  if (line.help) return Print(UsageText());
  if (line.version) return Print(std::string("vorlay ") + VORLAY_VERSION + "\n");
  // The console is gone, and the terminal restored, before the message is printed.
  try {
    return RunEditor(line);
  } catch (const TerminalConsole::QuitRequested&) {
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vorlay: %s\n", PrintableText(error.what()).c_str());
    return 1;
  }
}
