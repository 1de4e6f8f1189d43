// Bytes the release program writes to a terminal per user action, against the fewest that
// could do (frame_bound.h). It runs on a pseudo-terminal of our own (TERM=xterm-256color),
// once for each way of sending colours (the VGA's as 24-bit colours, the nearest of the
// fixed 256, the terminal's own 16), is fed keys as a terminal would send them, and after each step its output is counted
// once the terminal has gone quiet; an in-memory terminal (libvterm) shows what the step
// changed. Mode switches (alternate screen, keypad, cursor visibility) are counted apart:
// they are not drawing, and the bound has no part for them. At start-up nothing on the
// terminal is known, so the bound starts from an unknown screen, pen and cursor.
// Add a scenario to kScenarios to measure a new action.
//   vorlay_terminal_bytes [PATH_TO_VORLAY]
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "frame_bound.h"
#include "screen_files.h"
#include "support/pty_program.h"

namespace {

using namespace vorlay::e2e;
using vorlay::bench::BusyScreen;
using vorlay::bench::HelpFile;
using vorlay::bench::PlainScreen;
using vorlay::bench::Before;
using vorlay::bench::Cells;
using vorlay::bench::FrameBound;

constexpr double kMaxOfBound = 1.1;

struct Step {
  std::string label;  // steps with one label make one line of the report
  std::string keys;
};

struct Scenario {
  const char* name;
  std::vector<std::string> args;  // the files named here exist in the working directory
  std::vector<Step> steps;
  int rows = 25;  // 26 and more show the information row
};

// How the program is told to send colours: by the environment or by an option.
struct Colours {
  const char* name;
  std::vector<std::string> env;
  std::vector<std::string> args;
};

const std::vector<Colours> kColours = {
    {"the VGA's colours, 24-bit (COLORTERM=truecolor)", {"COLORTERM=truecolor"}, {}},
    {"the nearest of 256 colours (xterm-256color by itself)", {}, {}},
    {"the terminal's 16 colours (--palette 16)", {}, {"--palette", "16"}},
};

// Keys as an xterm sends them with the keypad in application mode.
constexpr const char* kUp = "\x1bOA";
constexpr const char* kDown = "\x1bOB";
constexpr const char* kRight = "\x1bOC";
constexpr const char* kLeft = "\x1bOD";
constexpr const char* kHome = "\x1bOH";
constexpr const char* kEnd = "\x1bOF";
constexpr const char* kPgUp = "\x1b[5~";
constexpr const char* kPgDn = "\x1b[6~";
constexpr const char* kF1 = "\x1bOP";
constexpr const char* kF3 = "\x1bOR";
constexpr const char* kF5 = "\x1b[15~";
constexpr const char* kF9 = "\x1b[20~";
constexpr const char* kF10 = "\x1b[21~";

// The mouse as a terminal asked for SGR reports sends it: the left button on cell (x, y).
std::string Pointer(int button, int x, int y, char final) {
  return "\x1b[<" + std::to_string(button) + ";" + std::to_string(x) + ";" + std::to_string(y) + final;
}
std::string Press(int x, int y) { return Pointer(0, x, y, 'M'); }
std::string Drag(int x, int y) { return Pointer(32, x, y, 'M'); }

std::vector<Step> Repeat(const Step& step, int times) { return std::vector<Step>(times, step); }

std::vector<Step> Join(std::initializer_list<std::vector<Step>> parts) {
  std::vector<Step> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

const std::vector<Scenario> kScenarios = {
    {"blank", {"blank.vor", "1"},
     Join({{{"first typed character", "a"}},
           Repeat({"typed character in a run", "a"}, 30),
           {{"Enter", "\r"}}})},
    // The same at 80x26: each key also changes the cursor's column (and once the unsaved
    // mark) on the information row.
    {"typing with the information row", {"blank.vor", "1"},
     Join({{{"first typed character, row 26 shown", "a"}},
           Repeat({"typed character in a run, row 26 shown", "a"}, 30)}),
     26},
    {"blank, in colour", {"coloured.vor", "1"},
     Join({{{"first character typed in yellow on blue", "a"}},
           Repeat({"character in yellow on blue in a run", "a"}, 30)})},
    // The cursor starts at (40,13); the arrows wrap within their row or column.
    {"cursor keys over a busy screen", {"busy.vor", "1"},
     Join({Repeat({"Left", kLeft}, 3), Repeat({"Right", kRight}, 3), Repeat({"Up", kUp}, 3),
           Repeat({"Down", kDown}, 3),
           {{"Home (1,1)", kHome}, {"End (1,25)", kEnd}, {"PgUp (80,1)", kPgUp}, {"PgDn (80,25)", kPgDn}}})},
    {"panels over a blank screen", {"blank.vor", "1"},
     {{"status panel opens (F3)", kF3}, {"status panel closes", "x"},
      {"quit question opens (Alt-Q)", "\x1bq"}, {"quit question closes (N)", "n"},
      {"help opens (F1)", kF1}, {"help pages on (F1)", kF1}, {"help closes", "x"}}},
    {"panels over a busy screen", {"busy.vor", "1"},
     {{"status panel opens (F3)", kF3}, {"status panel closes", "x"},
      {"help page replaces a busy screen (F1)", kF1}, {"help pages on (F1)", kF1},
      {"full-screen restore of a busy screen", "x"},
      {"clear question opens (Alt-C)", "\x1b" "c"}, {"clear question refused (N)", "n"},
      {"clear question opens (Alt-C)", "\x1b" "c"}, {"screen cleared (Y)", "y"}}},
    // The block's corner is the cursor at start-up, (40,13); 19 Right and 9 Down mark 20x10.
    // Marking reverses the cells the block grows by: one a step right while it is a row
    // high, a row of 20 a step down. A move step redraws the block one cell on (200 cells)
    // and the column it uncovers (10).
    {"a 20x10 block over a busy screen", {"busy.vor", "1"},
     Join({{{"block mode (F10)", kF10}},
           Repeat({"marking: one arrow step, the highlight grows", kRight}, 19),
           Repeat({"marking: one arrow step, the highlight grows", kDown}, 9),
           {{"move chosen (M)", "m"}},
           Repeat({"one arrow step moving a 20x10 block", kRight}, 10)})},
    // --classic marks as the design always did: no highlight, the cursor alone moves, and
    // on a terminal with a row 26 nothing is drawn there.
    {"marking in the classic look", {"--classic", "busy.vor", "1"},
     Join({{{"block mode (F10), classic", kF10}},
           Repeat({"marking, classic: one arrow step (the cursor only)", kRight}, 19),
           Repeat({"marking, classic: one arrow step (the cursor only)", kDown}, 9)}),
     26},
    {"typing in the classic look", {"--classic", "blank.vor", "1"},
     Repeat({"typed character, classic, 80x26", "a"}, 30), 26},
    // Marking at 80x26: the highlight and the row's cursor field change each step.
    {"marking a block with the highlight", {"busy.vor", "1"},
     Join({{{"block mode (F10), row 26 shown", kF10}},
           Repeat({"marking: one step right, highlight and row 26", kRight}, 9),
           Repeat({"marking: one step down, highlight and row 26", kDown}, 4)}),
     26},
    // A step to the right changes the frame's old right edge and draws the new one.
    {"a frame over a busy screen", {"busy.vor", "1"},
     Join({{{"frame tool opens a 3x3 frame (F9)", kF9}},
           Repeat({"one arrow step sizing a frame", kRight}, 20)})},
    {"large letters over a busy screen", {"busy.vor", "1"},
     Join({{{"large letters start, marker shown (Alt-L)", "\x1bl"}},
           Repeat({"placing one large letter", "A"}, 10)})},
    // A click places the cursor; in paint mode a report 10 cells from the last paints the
    // line between them.
    {"the pointer over a busy screen", {"busy.vor", "1"},
     {{"a click places the cursor", Press(10, 5)}, {"a click places the cursor", Press(70, 20)},
      {"paint mode (F5)", kF5}, {"paint mode: a press paints its cell", Press(10, 5)},
      {"paint mode: the pointer 10 cells on paints the line", Drag(20, 5)},
      {"paint mode: the pointer 10 cells on paints the line", Drag(30, 10)},
      {"paint mode: the pointer 10 cells on paints the line", Drag(30, 20)}}},
    // Each arrow paints one pixel: half of a cell, in the paint colour.
    {"the half-block brush over a busy screen", {"busy.vor", "1"},
     Join({{{"paint mode (F5)", kF5}, {"half-block brush (Tab)", "\t"}},
           Repeat({"half-block brush: one pixel right", kRight}, 10),
           Repeat({"half-block brush: one pixel down", kDown}, 10)})},
};

// The bytes of terminal mode switches in `bytes`: DEC private modes and ANSI modes (CSI ?
// ... h/l, CSI ... h/l), window operations (CSI ... t), the scroll region (CSI ... r),
// keypad modes (ESC =, ESC >), character sets (ESC ( x, SI, SO).
long ModeBytes(std::string_view bytes) {
  long mode = 0;
  for (std::size_t i = 0; i < bytes.size();) {
    if (bytes[i] == '\x0e' || bytes[i] == '\x0f') {
      ++mode;
      ++i;
    } else if (bytes[i] != '\x1b' || i + 1 >= bytes.size()) {
      ++i;
    } else if (bytes[i + 1] == '=' || bytes[i + 1] == '>') {
      mode += 2;
      i += 2;
    } else if (bytes[i + 1] == '(' || bytes[i + 1] == ')') {
      mode += 3;
      i += 3;
    } else if (bytes[i + 1] == '[') {
      std::size_t end = i + 2;
      while (end < bytes.size() && (bytes[end] < 0x40 || bytes[end] > 0x7E)) ++end;
      if (end >= bytes.size()) break;
      const char final = bytes[end];
      if (bytes[i + 2] == '?' || final == 'h' || final == 'l' || final == 't' || final == 'r') {
        mode += static_cast<long>(end + 1 - i);
      }
      i = end + 1;
    } else {
      i += 2;
    }
  }
  return mode;
}

Cells Snapshot(const VtermScreen& screen) {
  Cells cells;
  for (int y = 1; y <= screen.Height(); ++y) {
    for (int x = 1; x <= screen.Width(); ++x) cells.push_back(screen.Cell(x, y));
  }
  return cells;
}

std::optional<std::pair<int, int>> VisibleCursor(const VtermScreen& screen) {
  if (!screen.CursorVisible()) return std::nullopt;
  return screen.Cursor();
}

int ChangedCells(const Cells& before, const Cells& after) {
  int changed = 0;
  for (std::size_t i = 0; i < after.size(); ++i) changed += LookAlike(before[i], after[i]) ? 0 : 1;
  return changed;
}

struct Figure {
  int steps = 0;
  long drawing = 0;
  long mode = 0;
  long bound = 0;
  long cells = 0;

  void Add(long bytes, long modeBytes, long boundBytes, int changed) {
    steps += 1;
    drawing += bytes - modeBytes;
    mode += modeBytes;
    bound += boundBytes;
    cells += changed;
  }
};

bool Report(const std::string& label, const Figure& f) {
  const double ratio = f.bound > 0 ? static_cast<double>(f.drawing) / static_cast<double>(f.bound)
                                   : (f.drawing == 0 ? 1.0 : 99.0);
  const bool met = ratio <= kMaxOfBound;
  auto perStep = [&](long total) { return static_cast<double>(total) / f.steps; };
  std::printf("%-48s %5d %9.1f %6.1f %9.1f %6.2f %7.1f  %s\n", label.c_str(), f.steps, perStep(f.drawing),
              perStep(f.mode), perStep(f.bound), ratio, perStep(f.cells), met ? "met" : "MISSED");
  return met;
}

bool RunScenario(const Scenario& scenario, const Colours& colours, const std::string& program, const TempDir& dir) {
  PtyOptions options;
  options.argv = {program};
  options.argv.insert(options.argv.end(), colours.args.begin(), colours.args.end());
  options.argv.insert(options.argv.end(), scenario.args.begin(), scenario.args.end());
  options.directory = dir.Path();
  options.height = scenario.rows;
  // A state directory of its own: the work a killed scenario left unsaved is no offer to the next.
  options.env = {"XDG_STATE_HOME=" + dir.File(std::string("state-") + scenario.name + "-" + colours.name)};
  options.env.insert(options.env.end(), colours.env.begin(), colours.env.end());
  PtyProgram run(options);
  if (run.ReadUntilQuiet(std::chrono::milliseconds(400)) == 0) {
    std::fprintf(stderr, "%s: the program drew nothing\n", scenario.name);
    return false;
  }
  std::map<std::string, Figure> figures;
  std::vector<std::string> order = {"start-up frame (" + std::string(scenario.name) + ")"};
  const Cells first = Snapshot(run.Screen());
  const long startBytes = static_cast<long>(run.Output().size());
  figures[order[0]].Add(startBytes, ModeBytes(run.Output()), FrameBound(Before{}, first, VisibleCursor(run.Screen())),
                        static_cast<int>(first.size()));
  for (const Step& step : scenario.steps) {
    const Cells before = Snapshot(run.Screen());
    const auto [cursorX, cursorY] = run.Screen().Cursor();
    const Before known{&before, cursorX, cursorY, run.Screen().Pen()};
    const std::size_t from = run.Output().size();
    run.Send(step.keys);
    run.ReadUntilQuiet(std::chrono::milliseconds(150));
    const std::string_view bytes = std::string_view(run.Output()).substr(from);
    const Cells after = Snapshot(run.Screen());
    if (!figures.count(step.label)) order.push_back(step.label);
    figures[step.label].Add(static_cast<long>(bytes.size()), ModeBytes(bytes),
                            FrameBound(known, after, VisibleCursor(run.Screen())), ChangedCells(before, after));
  }
  bool met = true;
  for (const std::string& label : order) met = Report(label, figures[label]) && met;
  return met;
}

}  // namespace

int main(int argc, char** argv) {
  // The program runs in a directory of its own, so its path must not be relative.
  const std::string program = std::filesystem::absolute(argc > 1 ? argv[1] : VORLAY_BINARY);
  TempDir dir;
  dir.Write("blank.vor", PlainScreen(0x07));
  dir.Write("coloured.vor", PlainScreen(0x1E));
  dir.Write("busy.vor", BusyScreen());
  dir.Write("Help16.Vor", HelpFile());
  std::printf("Bytes written to the terminal per step (%s, 80x25 unless the step says row 26, "
              "TERM=xterm-256color)\n", program.c_str());
  std::printf("bytes: drawing bytes (mode switches apart); bound: the fewest that draw the changed cells\n"
              "(frame_bound.h), in the same colour sequences; ratio: bytes / bound over all the steps of a line,\n"
              "at most %.1f; all per step\n",
              kMaxOfBound);
  bool met = true;
  for (const Colours& colours : kColours) {
    std::printf("\nColours: %s\n", colours.name);
    std::printf("%-48s %5s %9s %6s %9s %6s %7s  %s\n", "step", "count", "bytes", "mode", "bound", "ratio", "cells",
                "target");
    for (const Scenario& scenario : kScenarios) met = RunScenario(scenario, colours, program, dir) && met;
  }
  return met ? 0 : 1;
}
