// Runs a program on a pseudo-terminal of our own (TERM=xterm-256color unless told
// otherwise). Every byte it writes is kept and fed to an in-memory terminal, so a test
// or a benchmark reads both the exact byte stream and the screen it produced.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/process.h"
#include "support/vterm_screen.h"

namespace vorlay::e2e {

struct PtyOptions {
  std::vector<std::string> argv;  // argv[0] is the program's path
  std::string directory;          // its working directory
  std::string term = "xterm-256color";
  int width = 80;
  int height = 25;
  // "NAME=value" entries added to the environment, or replacing the one of that name.
  std::vector<std::string> env;
};

class PtyProgram {
 public:
  explicit PtyProgram(const PtyOptions& options);
  ~PtyProgram();
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  void Send(std::string_view bytes);
  // Reads until no output has come for `quiet` (or `timeout` passed); gives the bytes read.
  std::size_t ReadUntilQuiet(std::chrono::milliseconds quiet = std::chrono::milliseconds(200),
                             std::chrono::milliseconds timeout = kPatience);
  // Reads until `done` holds (checked after each read); false at the deadline.
  bool ReadUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = kPatience);
  // The exit status once the program ended (128 + n for a signal), or nothing by the deadline.
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout = kPatience);
  void Signal(int signal);
  pid_t Pid() const { return pid_; }

  // The terminal's modes as the program found them, and as they are now.
  const termios& StartModes() const { return startModes_; }
  termios Modes() const;
  // The process group in the terminal's foreground.
  pid_t ForegroundGroup() const;

  // When the program was started and when its latest output arrived.
  std::chrono::steady_clock::time_point Started() const { return started_; }
  std::chrono::steady_clock::time_point LastOutput() const { return lastOutput_; }
  // The largest resident set the program had, in kilobytes; 0 until it has ended.
  long PeakRssKb() const { return peakRssKb_; }

  const VtermScreen& Screen() const { return screen_; }
  const std::string& Output() const { return output_; }

 private:
  // Waits up to `timeoutMs` for output and takes all there is; gives the bytes taken.
  std::size_t ReadSome(int timeoutMs);

  pid_t pid_ = -1;
  int master_ = -1;
  std::optional<int> status_;
  termios startModes_{};
  long peakRssKb_ = 0;
  std::chrono::steady_clock::time_point started_;
  std::chrono::steady_clock::time_point lastOutput_;
  std::string output_;
  VtermScreen screen_;
};

// Terminal modes as text, so that a test's failure message shows what differs.
std::string ModesText(const termios& modes);

}  // namespace vorlay::e2e
