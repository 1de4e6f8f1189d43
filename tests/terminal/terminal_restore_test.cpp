// The undo stack of terminal modes, on a pseudo-terminal and a pipe of our own.
#include "terminal/terminal_restore.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <string>

namespace vorlay::test {
namespace {

// The pseudo-terminal's slave side stands for the terminal whose modes change, and the pipe
// catches the bytes an unwind writes.
struct PtyAndPipe {
  PtyAndPipe() {
    // EXPECT because gtest's ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(pipe(pipeFds), 0);
  }
  ~PtyAndPipe() {
    for (int fd : {master, slave, pipeFds[0], pipeFds[1]}) close(fd);
  }
  bool Canonical() const {
    termios modes{};
    tcgetattr(slave, &modes);
    return (modes.c_lflag & ICANON) != 0;
  }
  void MakeRaw() const {
    termios modes{};
    tcgetattr(slave, &modes);
    cfmakeraw(&modes);
    tcsetattr(slave, TCSANOW, &modes);
  }
  std::string Written() {
    // The write end has to be closed first, or read would block once the pipe is empty instead of
    // reporting the end. So this is the last call of a test. Nothing reads earlier, so the bytes
    // written must fit the pipe's buffer.
    close(pipeFds[1]);
    pipeFds[1] = -1;
    std::string text;
    char buffer[64];
    for (ssize_t got; (got = read(pipeFds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, got);
    return text;
  }
  int master = -1;
  int slave = -1;
  int pipeFds[2] = {-1, -1};
};

TEST(TerminalRestore, UnwindsNewestFirstDownToTheGivenDepth) {
  PtyAndPipe io;
  TerminalRestore restore;
  termios original{};
  tcgetattr(io.slave, &original);
  // The modes are saved before MakeRaw changes them; this entry lies at the bottom and is undone
  // last.
  restore.PushTermios(io.slave, original);
  io.MakeRaw();
  restore.PushBytes(io.pipeFds[1], "leave-keypad;");
  restore.PushBytes(io.pipeFds[1], "leave-screen;");
  EXPECT_EQ(restore.Depth(), 3u);

  restore.UnwindTo(1);
  EXPECT_EQ(restore.Depth(), 1u);
  EXPECT_FALSE(io.Canonical()) << "the termios entry lies below depth 1 and stays";
  restore.UnwindTo(0);
  EXPECT_TRUE(io.Canonical());
  EXPECT_EQ(io.Written(), "leave-screen;leave-keypad;");
}

TEST(TerminalRestore, DroppedEntriesAreNotUndoneAgain) {
  PtyAndPipe io;
  TerminalRestore restore;
  restore.PushBytes(io.pipeFds[1], "kept;");
  restore.PushBytes(io.pipeFds[1], "undone elsewhere;");
  // Takes the second entry off without writing its bytes.
  restore.DropTo(1);
  restore.UnwindTo(0);
  EXPECT_EQ(io.Written(), "kept;");
}

TEST(TerminalRestore, CutsLongBytesAndRefusesMoreEntriesThanItHolds) {
  PtyAndPipe io;
  TerminalRestore restore;
  restore.PushBytes(io.pipeFds[1], std::string(TerminalRestore::kMaxBytes + 10, 'x'));
  // Counts from 1 because the long entry already holds a slot. Empty entries use up capacity but
  // write nothing, so the output stays countable.
  for (std::size_t i = 1; i < TerminalRestore::kCapacity; ++i) restore.PushBytes(io.pipeFds[1], "");
  EXPECT_THROW(restore.PushBytes(io.pipeFds[1], "one too many"), std::logic_error);
  restore.UnwindTo(0);
  EXPECT_EQ(io.Written(), std::string(TerminalRestore::kMaxBytes, 'x'));
}

}  // namespace
}  // namespace vorlay::test
