// Entry point: options, the terminal, and the editor's program body.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include <memory>
#include <optional>

#include "app/command_line.h"
#include "app/session_listener.h"
#include "app/startup.h"
#include "files/recovery_store.h"
#include "os/heap_budget.h"
#include "os/signal_save.h"
#include "terminal/terminal_console.h"

namespace {

int RunEditor(const vorlay::CommandLine& line) {
  using namespace vorlay;
  // Monochrome is the start-up text mode 7; the terminal decides when not asked.
  Video video(line.mono || TerminalConsole::TerminalIsMonochrome() ? kMonoTextMode : kColourTextMode);
  TerminalConsole console(video);
  // The recovery file, and its writing at once when a signal would end the program, over
  // the terminal's own signal handling (installed with the console).
  const std::unique_ptr<RecoverySlot> slot = line.classic ? nullptr : RecoverySlot::Open(RecoveryDirectory());
  std::optional<SignalSave> signalSave;
  if (slot) signalSave.emplace(slot->Standby());
  HeapBudget heap;
  Editor editor(video, console, heap, line.params, ProgramHelpLocations(), line.classic);
  editor.recovery.Attach(slot.get());
  SessionListener listener(editor);
  if (!line.classic) console.SetListener(&listener);
  const int code = Main(editor);
  console.SetListener(nullptr);
  return code;
}

}  // namespace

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
  // The console is gone, and the terminal restored, before the message is printed.
  try {
    return RunEditor(line);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vorlay: %s\n", error.what());
    return 1;
  }
}
