// Bytes the release program writes to a terminal per user action. It runs on a pseudo-
// terminal of our own (TERM=xterm-256color), is fed keys as a terminal would send them,
// and after each step its output is counted once the terminal has gone quiet. An in-
// memory terminal (libvterm) shows which cells the step changed, which gives the lower
// bound: their glyphs' bytes plus the shortest colour changes they need, in screen order.
// Add a scenario to kScenarios to measure a new action.
//   vorlay_terminal_bytes [PATH_TO_VORLAY]
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/pty_program.h"
#include "support/screen_fixture.h"

namespace {

using namespace vorlay::e2e;

struct Target {
  double maxBytes = 0;     // per step, when not 0
  double maxOfBound = 0;   // bytes / lower bound, when not 0
  int maxCells = 0;        // cells changed in any one step, when not 0
  double maxOverBound = 0; // bytes - lower bound, when not 0
};

struct Step {
  std::string label;  // steps with one label make one line of the report
  std::string keys;
  Target target{};
};

struct Scenario {
  const char* name;
  std::vector<std::string> args;  // the files named here exist in the working directory
  std::vector<Step> steps;
  int rows = 25;  // 26 and more show the information row
};

// Keys as an xterm sends them with the keypad in application mode.
constexpr const char* kRight = "\x1bOC";
constexpr const char* kDown = "\x1bOB";
constexpr const char* kF9 = "\x1b[20~";
constexpr const char* kF10 = "\x1b[21~";

std::vector<Step> Repeat(const Step& step, int times) { return std::vector<Step>(times, step); }

std::vector<Step> Join(std::initializer_list<std::vector<Step>> parts) {
  std::vector<Step> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

const std::vector<Scenario> kScenarios = {
    {"typing", {"blank.vor", "1"},
     Join({{{"first typed character", "a"}},
           Repeat({"typed character in a run", "a", {3, 0}}, 30),
           {{"Enter", "\r"}}})},
    // The same at 80x26: each key changes the cursor's column (and once the unsaved mark) on
    // the information row, whose glyphs and colour the bound counts on top of the typed
    // byte. Beyond them the row costs only the way there and back: the cursor saved, one
    // move to row 26 and the cursor (and pen) restored, 12 bytes; the first key also shows
    // the unsaved mark, a move right further along the row.
    {"typing with the information row", {"blank.vor", "1"},
     Join({{{"first typed character, row 26 shown", "a", {0, 0, 0, 16}}},
           Repeat({"typed character in a run, row 26 shown", "a", {0, 0, 3, 12}}, 30)}),
     26},
    {"typing in colour", {"coloured.vor", "1"},
     Join({{{"first character typed in yellow on blue", "a"}},
           Repeat({"character in yellow on blue in a run", "a", {3, 0}}, 30)})},
    {"quit question", {"blank.vor", "1"},
     {{"quit question opens (Alt-Q)", "\x1bq"}, {"quit question closes (N)", "n"}}},
    {"clear question over a busy screen", {"busy.vor", "1"},
     {{"clear question opens (Alt-C)", "\x1b" "c"}, {"clear question refused (N)", "n"}}},
    {"help over a busy screen", {"busy.vor", "1"},
     {{"help page replaces a busy screen (F1)", "\x1bOP"},
      {"full-screen restore of a busy screen", "x", {0, 1.2}}}},
    // The block's corner is the cursor at start-up, (40,13); 19 Right and 9 Down mark 20x10.
    // Marking reverses the cells the block grows by: one a step right while it is a row
    // high, a row of 20 a step down. A move step redraws the block one cell on (200 cells)
    // and the column it uncovers (10).
    {"a 20x10 block over a busy screen", {"busy.vor", "1"},
     Join({{{"block mode (F10)", kF10}},
           Repeat({"marking: one arrow step, the highlight grows", kRight, {0, 1.5, 20}}, 19),
           Repeat({"marking: one arrow step, the highlight grows", kDown, {0, 1.5, 20}}, 9),
           {{"move chosen (M)", "m"}},
           Repeat({"one arrow step moving a 20x10 block", kRight, {0, 1.3, 210}}, 10)})},
    // A step to the right changes the frame's old right edge and draws the new one (3 rows
    // each); the rest of what it redraws is the same as before and costs nothing.
    // --classic marks as the design always did: no highlight, the cursor alone moves, and
    // on a terminal with a row 26 nothing is drawn there.
    {"marking in the classic look", {"--classic", "busy.vor", "1"},
     Join({{{"block mode (F10), classic", kF10}},
           Repeat({"marking, classic: one arrow step (the cursor only)", kRight, {10, 0}}, 19),
           Repeat({"marking, classic: one arrow step (the cursor only)", kDown, {10, 0}}, 9)}),
     26},
    {"typing in the classic look", {"--classic", "blank.vor", "1"},
     Repeat({"typed character, classic, 80x26", "a", {1, 0}}, 30), 26},
    // Marking at 80x26: the highlight and the row's cursor field change each step.
    {"marking a block with the highlight", {"busy.vor", "1"},
     Join({{{"block mode (F10), row 26 shown", kF10}},
           // One cell more reversed, the cursor's column and the code under it on row 26.
           Repeat({"marking: one step right, highlight and row 26", kRight, {0, 0, 5}}, 9),
           // A row of 10 reversed, the cursor's row and the code under it.
           Repeat({"marking: one step down, highlight and row 26", kDown, {0, 0, 14}}, 4)}),
     26},
    {"a frame over a busy screen", {"busy.vor", "1"},
     Join({{{"frame tool opens a 3x3 frame (F9)", kF9}},
           Repeat({"one arrow step sizing a frame", kRight, {80, 0, 6}}, 20)})},
    // A letter changes at most its 64 cells, marker row included, and the next marker's 8.
    {"large letters over a busy screen", {"busy.vor", "1"},
     Join({{{"large letters start, marker shown (Alt-L)", "\x1bl"}},
           Repeat({"placing one large letter", "A", {0, 0, 72}}, 10)})},
};

// A design with varied colours: glyphs from all over the code page, colour runs of 3-5 cells.
std::string BusyScreen() {
  return ScreenRecord([](int x, int y) {
    const int code = 33 + (x * 7 + y * 13) % 220;
    const int attr = ((x + 2 * y) / 4 * 37 + y) % 128;
    return std::make_pair(static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(attr));
  });
}

// Help pages 1-3 and the opening screen: a title on a blank page.
std::string HelpFile() {
  std::string file;
  for (int page = 1; page <= 4; ++page) {
    const std::string title = "Help page " + std::to_string(page);
    file += ScreenRecord([&](int x, int y) {
      const bool inTitle = y == 1 && x <= static_cast<int>(title.size());
      return std::make_pair(static_cast<std::uint8_t>(inTitle ? title[x - 1] : ' '), std::uint8_t{0x0E});
    });
  }
  return file;
}

std::vector<ScreenCell> Snapshot(const VtermScreen& screen) {
  std::vector<ScreenCell> cells;
  for (int y = 1; y <= screen.Height(); ++y) {
    for (int x = 1; x <= screen.Width(); ++x) cells.push_back(screen.Cell(x, y));
  }
  return cells;
}

int Digits(int n) { return n >= 100 ? 3 : n >= 10 ? 2 : 1; }

// Length of the SGR parameters that set a colour: 3x/9x, 38;5;n, or the default 39.
int ColourParameter(int colour) {
  if (colour < 0) return 2;
  if (colour < 16) return colour < 8 ? 2 : 2;
  return 5 + Digits(colour);
}

// The shortest SGR sequence that turns look `from` into look `to`: either change just
// what differs, or reset and set what `to` needs.
int SgrCost(const ScreenCell& from, const ScreenCell& to) {
  auto cost = [](const std::vector<int>& parameters) {
    if (parameters.empty()) return 0;
    int total = 3 + static_cast<int>(parameters.size()) - 1;  // ESC [ ... m and the separators
    for (int length : parameters) total += length;
    return total;
  };
  std::vector<int> changes;
  std::vector<int> fromReset = {1};  // "0"
  if (from.fg != to.fg) changes.push_back(ColourParameter(to.fg));
  if (from.bg != to.bg) changes.push_back(ColourParameter(to.bg) + (to.bg >= 8 && to.bg < 16 ? 1 : 0));
  if (to.fg >= 0) fromReset.push_back(ColourParameter(to.fg));
  if (to.bg >= 0) fromReset.push_back(ColourParameter(to.bg) + (to.bg >= 8 && to.bg < 16 ? 1 : 0));
  const std::pair<bool, bool> flags[] = {{from.bold, to.bold}, {from.blink, to.blink},
                                         {from.underline, to.underline}, {from.reverse, to.reverse}};
  for (const auto& [was, is] : flags) {
    if (was != is) changes.push_back(is ? 1 : 2);  // "1" on, "22" off (and the like)
    if (is) fromReset.push_back(1);
  }
  if (changes.empty()) return 0;
  return std::min(cost(changes), cost(fromReset));
}

bool SameLook(const ScreenCell& a, const ScreenCell& b) {
  return a.fg == b.fg && a.bg == b.bg && a.bold == b.bold && a.blink == b.blink && a.underline == b.underline &&
         a.reverse == b.reverse;
}

int ChangedCells(const std::vector<ScreenCell>& before, const std::vector<ScreenCell>& after) {
  int changed = 0;
  for (std::size_t i = 0; i < after.size(); ++i) changed += before[i] == after[i] ? 0 : 1;
  return changed;
}

long LowerBound(const std::vector<ScreenCell>& before, const std::vector<ScreenCell>& after, ScreenCell pen) {
  long bound = 0;
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (before[i] == after[i]) continue;
    bound += static_cast<long>(Utf8(after[i].ch).size());
    if (!SameLook(pen, after[i])) {
      bound += SgrCost(pen, after[i]);
      pen = after[i];
    }
  }
  return bound;
}

struct Figure {
  int steps = 0;
  long bytes = 0;
  long maxBytes = 0;
  long bound = 0;
  long cells = 0;
  int maxCells = 0;
  Target target{};
};

// Every target set for the step, each with its verdict.
std::string Verdicts(const Figure& f, double perStep, double ofBound, bool& met) {
  std::string verdicts;
  auto judge = [&](bool ok, const std::string& target) {
    met = met && ok;
    verdicts += (verdicts.empty() ? "" : ", ") + std::string(ok ? "met: " : "MISSED: ") + target;
  };
  if (f.target.maxBytes > 0) {
    judge(perStep <= f.target.maxBytes, "<= " + std::to_string(static_cast<int>(f.target.maxBytes)) + " bytes");
  }
  if (f.target.maxOfBound > 0) {
    char text[32];
    std::snprintf(text, sizeof text, "<= %.1fx bound", f.target.maxOfBound);
    judge(ofBound <= f.target.maxOfBound, text);
  }
  if (f.target.maxCells > 0) {
    judge(f.maxCells <= f.target.maxCells, "<= " + std::to_string(f.target.maxCells) + " cells");
  }
  if (f.target.maxOverBound > 0) {
    const double over = static_cast<double>(f.bytes - f.bound) / f.steps;
    judge(over <= f.target.maxOverBound, "<= bound + " + std::to_string(static_cast<int>(f.target.maxOverBound)) + " bytes");
  }
  return verdicts;
}

bool Report(const std::string& label, const Figure& f) {
  const double perStep = static_cast<double>(f.bytes) / f.steps;
  const double ofBound = f.bound > 0 ? static_cast<double>(f.bytes) / static_cast<double>(f.bound) : 0;
  bool met = true;
  const std::string verdicts = Verdicts(f, perStep, ofBound, met);
  std::printf("%-50s %5d %9.1f %7ld %9.1f %6.2f %7.1f %5d  %s\n", label.c_str(), f.steps, perStep, f.maxBytes,
              static_cast<double>(f.bound) / f.steps, ofBound, static_cast<double>(f.cells) / f.steps, f.maxCells,
              verdicts.c_str());
  return met;
}

bool RunScenario(const Scenario& scenario, const std::string& program, const TempDir& dir) {
  PtyOptions options;
  options.argv = {program};
  options.argv.insert(options.argv.end(), scenario.args.begin(), scenario.args.end());
  options.directory = dir.Path();
  options.height = scenario.rows;
  // A state directory of its own: the work a killed scenario left unsaved is no offer to the next.
  options.env = {"XDG_STATE_HOME=" + dir.File(std::string("state-") + scenario.name)};
  PtyProgram run(options);
  const std::vector<ScreenCell> blank = Snapshot(run.Screen());
  const ScreenCell startPen = run.Screen().Pen();
  if (run.ReadUntilQuiet(std::chrono::milliseconds(400)) == 0) {
    std::fprintf(stderr, "%s: the program drew nothing\n", scenario.name);
    return false;
  }
  std::map<std::string, Figure> figures;
  std::vector<std::string> order = {"start-up frame (" + std::string(scenario.name) + ")"};
  Figure& start = figures[order[0]];
  const std::vector<ScreenCell> first = Snapshot(run.Screen());
  const int startCells = ChangedCells(blank, first);
  start = {1, static_cast<long>(run.Output().size()), static_cast<long>(run.Output().size()),
           LowerBound(blank, first, startPen), startCells, startCells, {}};
  for (const Step& step : scenario.steps) {
    const std::vector<ScreenCell> before = Snapshot(run.Screen());
    const ScreenCell pen = run.Screen().Pen();
    run.Send(step.keys);
    const long bytes = static_cast<long>(run.ReadUntilQuiet(std::chrono::milliseconds(150)));
    if (!figures.count(step.label)) order.push_back(step.label);
    Figure& figure = figures[step.label];
    figure.steps += 1;
    figure.bytes += bytes;
    figure.maxBytes = std::max(figure.maxBytes, bytes);
    const std::vector<ScreenCell> after = Snapshot(run.Screen());
    const int cells = ChangedCells(before, after);
    figure.bound += LowerBound(before, after, pen);
    figure.cells += cells;
    figure.maxCells = std::max(figure.maxCells, cells);
    figure.target = step.target;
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
  dir.Write("blank.vor", ScreenRecord([](int, int) { return std::make_pair(std::uint8_t{' '}, std::uint8_t{7}); }));
  dir.Write("coloured.vor", ScreenRecord([](int, int) { return std::make_pair(std::uint8_t{' '}, std::uint8_t{0x1E}); }));
  dir.Write("busy.vor", BusyScreen());
  dir.Write("Help16.Vor", HelpFile());
  std::printf("Bytes written to the terminal per step (%s, 80x25 unless the step says row 26, TERM=xterm-256color)\n",
              program.c_str());
  std::printf("bound: the changed cells' glyph bytes plus the shortest colour changes they need\n"
              "(clearing the terminal can beat it); bytes, bound and cells (changed) are per step\n\n");
  std::printf("%-50s %5s %9s %7s %9s %6s %7s %5s  %s\n", "step", "count", "bytes", "max", "bound", "ratio", "cells",
              "max", "target");
  bool met = true;
  for (const Scenario& scenario : kScenarios) met = RunScenario(scenario, program, dir) && met;
  return met ? 0 : 1;
}
