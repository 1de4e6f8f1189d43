// Small process helpers for the end-to-end harness: run a command and collect its
// output, make and remove a private temporary directory, and wait with a deadline.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace vorlay::e2e {

struct CommandResult {
  int exitCode = -1;
  std::string output;  // standard output; standard error is left to the test log
};

// Runs argv[0] (looked up in PATH) with an environment of exactly `env` ("NAME=value").
// Never throws (session destructors call it); a command that could not run gives -1.
CommandResult RunCommand(const std::vector<std::string>& argv, const std::vector<std::string>& env);

// The path of a program found in PATH, or "" when there is none.
std::string FindProgram(const std::string& name);

// A directory under /tmp of our own, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  void Write(const std::string& name, const std::string& bytes) const;
  // The file's contents, or nothing when it does not exist (yet).
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;

 private:
  std::string path_;
};

// Polls `done` every 20 ms until it holds or `timeout` passes; true if it held.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);

// How long the harness waits for anything by default: sanitized builds start slowly.
inline constexpr std::chrono::milliseconds kPatience{15000};

}  // namespace vorlay::e2e
