// Entry point: options, the conversions, the terminal, and the editor's program body.
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/export_command.h"
#include "app/import_command.h"
#include "app/message_text.h"
#include "app/session_listener.h"
#include "app/startup.h"
#include "files/recovery_store.h"
#include "os/heap_budget.h"
#include "os/signal_save.h"
#include "os/standard_output.h"
#include "terminal/terminal_console.h"
#include "terminal/terminal_probe.h"

namespace {

int RunEditor(const vorlay::CommandLine& line) {
  using namespace vorlay;
  // The terminal decides the palette when not asked; monochrome is the start-up text mode 7.
  TerminalOptions options = line.terminal;
  options.palette = options.palette.value_or(DetectPalette());
  options.mouse = options.mouse && !line.classic;
  options.glyphHint = !line.classic;
  Video video(options.palette == Palette::kMonochrome ? kMonoTextMode : kColourTextMode);
  video.SetIceColours(line.render.ice);
  TerminalConsole console(video, options);
  // The recovery file, and its writing at once when a signal would end the program, over
  // the terminal's own signal handling (installed with the console).
  const std::unique_ptr<RecoverySlot> slot = line.classic ? nullptr : RecoverySlot::Open(RecoveryDirectory());
  std::optional<SignalSave> signalSave;
  if (slot) signalSave.emplace(slot->Standby());
  HeapBudget heap;
  Editor editor(video, console, heap, line.params, ProgramHelpLocations(), ProgramFontLocations(line.fonts),
                line.classic);
  editor.recovery.Attach(slot.get());
  SessionListener listener(editor);
  if (!line.classic) console.SetListener(&listener);
  const int code = Main(editor);
  console.SetListener(nullptr);
  return code;
}

// --help and --version: text that could not be written is a failure, not a success.
int Print(const std::string& text) {
  std::string error;
  if (vorlay::WriteStandardOutput(text, error)) return 0;
  std::fprintf(stderr, "vorlay: cannot write to standard output: %s\n", error.c_str());
  return vorlay::kExitBadInput;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vorlay;
  const CommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!line.error.empty()) {
    std::fprintf(stderr, "vorlay: %s (vorlay --help lists the options)\n", Printable(line.error).c_str());
    return kExitUsage;
  }
  if (line.help) return Print(UsageText());
  if (line.version) return Print(std::string("vorlay ") + VORLAY_VERSION + "\n");
  if (line.transfer == Transfer::kExport) return ExportCommand(line, ProcessInterchangeIo());
  if (line.transfer == Transfer::kImport) return ImportCommand(line, ProcessInterchangeIo());
  // The console is gone, and the terminal restored, before the message is printed.
  try {
    return RunEditor(line);
  } catch (const TerminalConsole::QuitRequested&) {
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vorlay: %s\n", Printable(error.what()).c_str());
    return 1;
  }
}
