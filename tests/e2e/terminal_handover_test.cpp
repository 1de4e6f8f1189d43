// The terminal handed back on a pseudo-terminal of our own: signals that end the program,
// a terminal too small to show the screen, and the shell run as a job of its own. Each
// checks the terminal's modes after against those the program found, and that the mouse
// reports the program asked for are off again.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "support/pty_program.h"
#include "support/screen_fixture.h"

namespace vorlay::e2e {
namespace {

constexpr const char* kAltX = "\x1bx";
constexpr const char* kF7 = "\x1b[18~";

// A screen file whose first row reads "design", opened on the command line: the program
// goes straight to its edit loop.
struct Editing {
  explicit Editing(PtyOptions options = {}) {
    dir.Write("design.scr", ScreenRecord([](int x, int y) {
      const char* text = "design";
      const auto code = y == 1 && x <= 6 ? static_cast<std::uint8_t>(text[x - 1]) : std::uint8_t{' '};
      return std::make_pair(code, std::uint8_t{0x1E});
    }));
    options.argv = {VORLAY_BINARY, "design.scr", "1"};
    options.directory = dir.Path();
    program = std::make_unique<PtyProgram>(options);
  }
  // Reads until the design shows with the cursor at (40,13).
  bool Ready() { return program->ReadUntil([this] { return DesignShown(); }); }
  bool DesignShown() const {
    return program->Screen().Row(1) == "design" && program->Screen().Cursor() == std::make_pair(40, 13);
  }
  bool Restored() const { return ModesText(program->Modes()) == ModesText(program->StartModes()); }

  TempDir dir;
  std::unique_ptr<PtyProgram> program;
};

std::string SignalName(int signal) {
  if (signal >= SIGRTMIN && signal <= SIGRTMAX) return "RTMIN+" + std::to_string(signal - SIGRTMIN);
  return sigabbrev_np(signal);
}

// Every signal that ends the process by default gives the terminal back first and then
// ends it as itself. All run at once, one program each, to keep the wait short.
TEST(Handover, EverySignalThatEndsTheProgramRestoresTheTerminalFirst) {
  const std::vector<int> signals = {SIGUSR1, SIGUSR2, SIGALRM,   SIGPIPE, SIGXCPU,   SIGVTALRM,
                                    SIGPROF, SIGSYS,  SIGTRAP,   SIGSTKFLT, SIGPWR, SIGIO,
                                    SIGQUIT, SIGTERM, SIGRTMIN,  SIGRTMAX};
  std::vector<std::unique_ptr<Editing>> runs;
  for (std::size_t i = 0; i < signals.size(); ++i) runs.push_back(std::make_unique<Editing>());
  for (std::size_t i = 0; i < signals.size(); ++i) {
    ASSERT_TRUE(runs[i]->Ready()) << SignalName(signals[i]) << ": the editor did not start";
    ASSERT_TRUE(runs[i]->program->Screen().MouseReported()) << "the terminal has a mouse: it is asked for";
    runs[i]->program->Signal(signals[i]);
  }
  for (std::size_t i = 0; i < signals.size(); ++i) {
    const std::string name = SignalName(signals[i]);
    PtyProgram& program = *runs[i]->program;
    EXPECT_EQ(program.WaitForExit(), 128 + signals[i]) << name << " ends the program by itself";
    EXPECT_TRUE(runs[i]->Restored()) << name << ": " << ModesText(program.Modes()) << "\n  started as "
                                     << ModesText(program.StartModes());
    EXPECT_FALSE(program.Screen().AlternateScreen()) << name;
    EXPECT_FALSE(program.Screen().MouseReported()) << name;
  }
}

// A save past the file-size limit must fail and be reported, not end the program.
TEST(Handover, SigxfszLeavesTheProgramRunning) {
  Editing run;
  ASSERT_TRUE(run.Ready());
  run.program->Signal(SIGXFSZ);
  run.program->Send("!");
  EXPECT_TRUE(run.program->ReadUntil([&] { return run.program->Screen().Row(13).ends_with("!"); }))
      << "the editor no longer takes keys";
  run.program->Send(kAltX);
  run.program->Send("y");
  EXPECT_EQ(run.program->WaitForExit(), 0);
  EXPECT_TRUE(run.Restored());
}

// 80x24 is one row short: nothing of the design can be seen, but the message says how to
// leave, and both ways work.
TEST(Handover, ATerminalOneRowShortCanBeLeft) {
  for (const std::string& keys : {std::string(kAltX) + "y", std::string("\x03")}) {
    PtyOptions options;
    options.height = 24;
    Editing run(options);
    const VtermScreen& screen = run.program->Screen();
    ASSERT_TRUE(run.program->ReadUntil([&] {
      return screen.Row(1) == "Please make the terminal at least 80x25 (it is 80x24)" &&
             screen.Row(2) == "Ctrl-C, or Alt-X then Y, quits";
    })) << screen.Row(1) << "\n" << screen.Row(2);
    run.program->Send("x");  // any other key is still dropped
    run.program->Send(keys);
    EXPECT_EQ(run.program->WaitForExit(), 0) << "keys " << (keys.size() == 1 ? "Ctrl-C" : "Alt-X y");
    EXPECT_TRUE(run.Restored());
    EXPECT_FALSE(screen.AlternateScreen());
    EXPECT_FALSE(screen.MouseReported());
  }
}

TEST(Handover, TheSizeComesFromTheTerminalNotFromLinesAndColumns) {
  PtyOptions small;
  small.env = {"LINES=10", "COLUMNS=40"};
  Editing fits(small);
  EXPECT_TRUE(fits.Ready()) << "an 80x25 terminal with LINES=10 shows the design\n" << fits.program->Screen().Row(1);

  PtyOptions large;
  large.width = 60;
  large.height = 20;
  large.env = {"LINES=25", "COLUMNS=80"};
  Editing tooSmall(large);
  EXPECT_TRUE(tooSmall.program->ReadUntil([&] {
    return tooSmall.program->Screen().Row(1) == "Please make the terminal at least 80x25 (it is 60x20)";
  })) << tooSmall.program->Screen().Row(1);
}

// A shell that stops itself: the editor continues it, gets the terminal back when it ends,
// and goes on in its own modes.
TEST(Handover, TheShellRunsAsAJobOfItsOwnAndTheEditorGoesOnAfter) {
  TempDir scripts;
  scripts.Write("shell",
                "#!/bin/sh\n"
                "set -- $(cat /proc/$$/stat)\n"
                "echo \"$1 $5 $8\" > " + scripts.File("job") + "\n"
                "kill -STOP $$\n"
                "echo continued > " + scripts.File("after") + "\n");
  chmod(scripts.File("shell").c_str(), 0755);
  PtyOptions options;
  options.env = {"SHELL=" + scripts.File("shell")};
  Editing run(options);
  ASSERT_TRUE(run.Ready());
  const termios editing = run.program->Modes();
  run.program->Send(kF7);
  ASSERT_TRUE(run.program->ReadUntil([&] { return scripts.Exists("after") && run.DesignShown(); }))
      << "the editor never came back from the shell";

  int pid = 0, group = 0, foreground = 0;
  ASSERT_EQ(std::sscanf(scripts.Read("job").c_str(), "%d %d %d", &pid, &group, &foreground), 3);
  EXPECT_EQ(group, pid) << "the shell leads a process group of its own";
  EXPECT_EQ(foreground, pid) << "which holds the terminal's foreground";
  EXPECT_EQ(run.program->ForegroundGroup(), run.program->Pid()) << "the editor has it back";
  EXPECT_EQ(ModesText(run.program->Modes()), ModesText(editing)) << "in the editor's own modes";

  run.program->Send(kAltX);
  run.program->Send("y");
  EXPECT_EQ(run.program->WaitForExit(), 0);
  EXPECT_TRUE(run.Restored());
}

// The shell gets a terminal without mouse reports, and the editor asks for them again after.
TEST(Handover, TheShellRunsWithoutTheMouse) {
  TempDir scripts;
  scripts.Write("shell", "#!/bin/sh\n"
                         "touch " + scripts.File("started") + "\n"
                         "while [ ! -e " + scripts.File("go") + " ]; do sleep 0.02; done\n");
  chmod(scripts.File("shell").c_str(), 0755);
  PtyOptions options;
  options.env = {"SHELL=" + scripts.File("shell")};
  Editing run(options);
  ASSERT_TRUE(run.Ready());
  ASSERT_TRUE(run.program->Screen().MouseReported());
  run.program->Send(kF7);
  EXPECT_TRUE(run.program->ReadUntil([&] { return scripts.Exists("started") && !run.program->Screen().MouseReported(); }))
      << "the mouse is still reported while the shell runs";
  scripts.Write("go", "");
  EXPECT_TRUE(run.program->ReadUntil([&] { return run.DesignShown() && run.program->Screen().MouseReported(); }))
      << "the mouse is not asked for again after the shell";
  run.program->Send(kAltX);
  run.program->Send("y");
  EXPECT_EQ(run.program->WaitForExit(), 0);
  EXPECT_FALSE(run.program->Screen().MouseReported());
}

}  // namespace
}  // namespace vorlay::e2e
