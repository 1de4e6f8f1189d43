// The mouse on a pseudo-terminal of our own: asked for only where the terminal reports it
// and the command line allows, never a mouse sequence otherwise, off again on the way out;
// a report the program did not ask for, or one of a button or a cell it does not read,
// types nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/pty_program.h"
#include "support/screen_fixture.h"

namespace vorlay::e2e {
namespace {

constexpr const char* kAltX = "\x1bx";

// The mode switches of every mouse protocol a program could ask for.
bool HasMouseSequence(const std::string& output) {
  for (const char* mode : {"1000", "1001", "1002", "1003", "1005", "1006", "1015"}) {
    if (output.find(std::string("\x1b[?") + mode) != std::string::npos) return true;
  }
  return false;
}

struct Session {
  Session(const std::vector<std::string>& args, const std::string& term) {
    dir.Write("blank.scr", ScreenRecord([](int, int) { return std::make_pair(std::uint8_t{' '}, std::uint8_t{0x07}); }));
    PtyOptions options;
    options.argv = {VORLAY_BINARY};
    options.argv.insert(options.argv.end(), args.begin(), args.end());
    options.argv.insert(options.argv.end(), {"blank.scr", "1"});
    options.directory = dir.Path();
    options.term = term;
    program = std::make_unique<PtyProgram>(options);
  }
  bool Ready() {
    return program->ReadUntil([this] { return program->Screen().Cursor() == std::make_pair(40, 13); });
  }
  // Types `text` and waits until row 13 reads `row`.
  bool Typed(const std::string& text, const std::string& row) {
    program->Send(text);
    return program->ReadUntil([&] { return program->Screen().Row(13) == row; });
  }
  TempDir dir;
  std::unique_ptr<PtyProgram> program;
};

TEST(Mouse, AskedForOnlyWhereTheTerminalAndTheCommandLineAllow) {
  const struct {
    const char* name;
    std::vector<std::string> args;
    const char* term;
    bool asked;
  } cases[] = {
      {"a terminal with a mouse", {}, "xterm-256color", true},
      {"--no-mouse", {"--no-mouse"}, "xterm-256color", false},
      {"--classic", {"--classic"}, "xterm-256color", false},
      {"a terminal without a mouse (no kmous)", {}, "vt220", false},
  };
  for (const auto& c : cases) {
    Session run(c.args, c.term);
    ASSERT_TRUE(run.Ready()) << c.name;
    EXPECT_EQ(run.program->Screen().MouseReported(), c.asked) << c.name;
    run.program->Send(kAltX);
    run.program->Send("y");
    EXPECT_EQ(run.program->WaitForExit(), 0) << c.name;
    EXPECT_FALSE(run.program->Screen().MouseReported()) << c.name << ": left on";
    if (c.asked) {
      EXPECT_NE(run.program->Output().find("\x1b[?1006h"), std::string::npos) << c.name << ": in SGR's form";
    } else {
      EXPECT_FALSE(HasMouseSequence(run.program->Output())) << c.name << ": a mouse sequence was sent";
    }
  }
}

TEST(Mouse, ReportsItDoesNotReadTypeNothing) {
  const std::string middle(39, ' ');
  {
    Session run({"--no-mouse"}, "xterm-256color");
    ASSERT_TRUE(run.Ready());
    EXPECT_TRUE(run.Typed(std::string("\x1b[<0;10;5M\x1b[<0;10;5m") + "x", middle + "x"))
        << "a report never asked for moved the cursor or typed:\n" << run.program->Screen().Row(13);
    EXPECT_EQ(run.program->Screen().Row(5), "");
  }
  Session run({}, "xterm-256color");
  ASSERT_TRUE(run.Ready());
  const char* ignored[] = {
      "\x1b[<64;10;5M",        // the wheel
      "\x1b[<2;10;5M",         // the right button
      "\x1b[<0;10;26M",        // the information row
      "\x1b[<0;81;5M",         // beyond the design
      "\x1b[<0;10M",           // a report cut short
      "\x1b[M !!",             // an old-style report
  };
  std::string typed;
  for (const char* report : ignored) {
    typed += ".";
    EXPECT_TRUE(run.Typed(std::string(report) + ".", middle + typed))
        << testing::PrintToString(std::string(report)) << " left:\n" << run.program->Screen().Row(13);
  }
}

}  // namespace
}  // namespace vorlay::e2e
