// Key input from a curses terminal: everything the terminal sent is read without
// blocking and passed through the key decoder into a queue of keys; waiting
// blocks on the terminal and the signal wake-up pipe, no longer than the Esc delay
// while a prefix is pending. Resize and hang-up are noted for the console. Pointer events
// come through only while the console has asked the terminal for the mouse.
#pragma once

#include <ncursesw/curses.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <vector>

#include "terminal/key_decoder.h"

namespace vorlay {

class TerminalInput {
 public:
  // After curses has started; goes before its screen does.
  TerminalInput(int escDelayMs, int wakeFd);
  ~TerminalInput();
  TerminalInput(const TerminalInput&) = delete;
  TerminalInput& operator=(const TerminalInput&) = delete;

  // Whether the terminal was asked to report the mouse; reports are dropped otherwise.
  void ReadMouse(bool on) { mouse_ = on; }

  // Reads all input that is there. With `deliver` false the keys are decoded and handed
  // back instead of queued.
  std::vector<Key> Drain(bool deliver);
  // Blocks until input arrives, a signal wakes it, a pending prefix's delay runs out, or
  // timeoutMs passes when it is not negative.
  void Wait(int timeoutMs);

  bool HasKey() const { return !keys_.empty(); }
  Key PopKey();
  // True once after the terminal changed size.
  bool TakeResized();
  // The terminal is gone (its input hung up or closed).
  bool HungUp() const { return hungUp_; }

 private:
  using Clock = std::chrono::steady_clock;

  static constexpr std::array<std::int8_t, 256> UnknownBytes() {
    std::array<std::int8_t, 256> bytes{};
    bytes.fill(-1);
    return bytes;
  }

  void Take(const DecodeStep& step, bool deliver);
  void PassTime(bool deliver);
  int NextFromCurses(bool first);
  bool BeginsLongerKey(int byte);
  // Whether a read of curses may give anything; notes what the terminal shows meanwhile.
  bool CursesMayGive(bool first);
  void NoteTerminal(short revents);

  KeyDecoder decoder_;
  int wakeFd_;
  WINDOW* window_;  // what keys are read through
  std::deque<Key> keys_;
  std::vector<Key> undelivered_;  // what the current Drain hands back
  Clock::time_point lastInput_ = Clock::now();
  bool resized_ = false;
  bool hungUp_ = false;
  bool inputReady_ = false;
  bool woken_ = false;  // the last wait ended by something else than its time
  bool heldAhead_ = false;  // curses may hold bytes it read ahead
  std::array<std::int8_t, 256> beginsLongerKey_ = UnknownBytes();  // 1 yes, 0 no, -1 not asked yet
  bool mouse_ = false;  // the terminal was asked to report the mouse
};

}  // namespace vorlay
