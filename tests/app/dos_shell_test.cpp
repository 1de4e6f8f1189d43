// The shell command with real programs: a shell that runs gives the design back with no
// panel, whatever its exit status; a shell that cannot be started shows the failure
// panel first.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "os/program_execution.h"
#include "support/busy_screen.h"
#include "support/editor_rig.h"
#include "support/key_script.h"
#include "support/panel_fixtures.h"
#include "support/snapshot.h"
#include "support/temp_dir.h"

namespace vorlay::test {
namespace {

const std::string kFailure = "Command processor not found - press any key";

// An editor that runs real programs, with $SHELL and the fallback given by the test:
// F7 and then `after`. With nothing after, the editor stops in the failure panel if
// there is one.
struct ShellRig {
  ShellRig(const char* shell, std::string fallback, const std::string& after = "")
      : rig({}, [this](const std::string& path, const std::string& args) {
          ranPath = path;
          ranArgs = args;
          return ExecuteProgram(path, args);
        }) {
    rig.ed.commandProcessor = {[shell](const char* name) { return std::string(name) == "SHELL" ? shell : nullptr; },
                               std::move(fallback)};
    rig.Start();
    FillBusyScreen(rig.video);
    rig.video.SetCursor(10, 20);
    before = rig.video;
    PushKeys(rig, "F7 " + after);
    rig.Run();
  }
  bool PanelShown() const { return RowText(rig.video, 10).find(kFailure) != std::string::npos; }

  // What the editor asked to run.
  std::string ranPath;
  std::string ranArgs = "<not run>";
  EditorRig rig;
  Video before;
};

TEST(DosShell, GivesTheDesignBackWithAPanelOnlyWhenTheShellCouldNotStart) {
  TempDir dir;
  const std::string ran = dir.Path("ran");
  const std::string shell = dir.Script("shell", "echo \"$#\" > \"" + ran + "\"");
  const std::string failing = dir.Script("failing", "echo \"$#\" > \"" + ran + "\"; exit 127");
  const std::string notExecutable = dir.Script("plain", "exit 0", 0644);
  const std::string missing = dir.Path("missing");
  struct Case {
    const char* name;
    const char* shell;
    std::string fallback;
    bool panel;
  };
  const Case cases[] = {
      {"$SHELL runs", shell.c_str(), missing, false},
      {"$SHELL runs and fails on its own", failing.c_str(), missing, false},
      {"no $SHELL: the fallback runs", nullptr, shell, false},
      {"empty $SHELL: the fallback runs", "", shell, false},
      {"no $SHELL and no fallback", nullptr, missing, true},
      {"$SHELL not executable", notExecutable.c_str(), shell, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShellRig(c.shell, c.fallback).PanelShown(), c.panel) << c.name;
    std::remove(ran.c_str());
    // F2 answers the panel, or does nothing in the edit loop when there is none.
    ShellRig s(c.shell, c.fallback, "F2");
    EXPECT_EQ(dir.Read("ran"), c.panel ? "<missing>" : "0\n") << c.name << ": ran with no arguments";
    EXPECT_EQ(TextSnapshot(s.rig.video), TextSnapshot(s.before)) << c.name;
    EXPECT_EQ(AttrSnapshot(s.rig.video), AttrSnapshot(s.before)) << c.name;
    EXPECT_EQ(s.rig.Cursor(), std::make_pair(10, 20)) << c.name;
    EXPECT_EQ(s.rig.console.Suspends(), 1) << c.name;
    EXPECT_EQ(s.rig.console.Resumes(), 1) << c.name;
    EXPECT_EQ(s.rig.console.Pending(), 0U) << c.name;
  }
}

TEST(DosShell, FailurePanelStandsOverTheClearedScreenInYellowOnBlue) {
  TempDir dir;
  ShellRig s(nullptr, dir.Path("no-shell-here"));
  EXPECT_EQ(s.ranPath, dir.Path("no-shell-here"));
  EXPECT_EQ(s.ranArgs, "");
  const std::string blank(49, ' ');
  EXPECT_EQ(TextRegion(s.rig.video, 15, 7, 65, 13),
            SingleFrame({blank, blank, "   " + kFailure + "   ", blank, blank}));
  EXPECT_EQ(AttrRegion(s.rig.video, 15, 7, 65, 13), AttrBlock(51, 5 + 2, "1E"));
  // Around the panel: the cleared screen in the console colour; the instruction to leave a
  // shell that never started is gone.
  for (int y = 1; y <= 25; ++y) {
    if (y < 7 || y > 13) {
      EXPECT_EQ(RowText(s.rig.video, y), "") << "row " << y;
    }
  }
  EXPECT_EQ(AttrRegion(s.rig.video, 1, 1, 80, 6), AttrBlock(80, 6, "07"));
  EXPECT_EQ(s.rig.Cursor(), std::make_pair(1, 1)) << "the panel does not move the cursor";
}

}  // namespace
}  // namespace vorlay::test
