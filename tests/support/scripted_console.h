// A console fed from a script of keys, for driving the real editor in tests.
// Reading past the end of the script throws ScriptExhausted, so a test whose editor
// waits for more keys than it was given fails instead of hanging.
#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string_view>

#include "cells/console.h"

namespace vorlay {

struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("the editor asked for a key after the script ended") {}
};

class ScriptedConsole : public Console {
 public:
  explicit ScriptedConsole(Video& video, ProgramExecutor executor = RecordingExecutor(0));

  // A runner that only reports `result`, for tests that do not start real programs.
  static ProgramExecutor RecordingExecutor(int result);

  // A typed character by its code, text character by character, an extended key.
  void Push(std::uint8_t code) { keys_.push_back(Key::Char(code)); }
  void PushText(std::string_view text);
  void PushExtended(std::uint8_t scanCode) { keys_.push_back(Key::Extended(scanCode)); }
  // Any key, a pointer event among them.
  void Push(Key key) { keys_.push_back(key); }

  bool KeyWaiting() override { return !keys_.empty(); }

  std::size_t Pending() const { return keys_.size(); }
  int Suspends() const { return suspends_; }
  int Resumes() const { return resumes_; }

 protected:
  // The script's keys are always there: no wait ever runs out.
  std::optional<Key> WaitForKey(int timeoutMs) override;
  void Suspend() override { ++suspends_; }
  void Resume() override { ++resumes_; }

 private:
  std::deque<Key> keys_;
  int suspends_ = 0;
  int resumes_ = 0;
};

}  // namespace vorlay
