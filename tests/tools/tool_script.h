// Helpers for driving one tool with a script of named keys and checking the screen it
// leaves: key scripts such as "Down Right*3 Enter x", running a tool until it returns or
// waits for more keys, and expected screens written as a fixture plus changed cells.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc_keys.h"
#include "support/editor_rig.h"
#include "support/snapshot.h"

namespace vorlay::test {

// Pushes a script of space-separated keys: a key name (Up, F2, AltB, Enter, Esc, Space,
// Bksp...), optionally repeated as Name*n, or a single character typed as itself.
inline void PushKeys(EditorRig& rig, std::string_view script) {
  static const std::map<std::string, std::uint8_t> kExtended = {
      {"Up", key::kUp},      {"Down", key::kDown},         {"Left", key::kLeft},
      {"Right", key::kRight}, {"Home", key::kHome},        {"End", key::kEnd},
      {"PgUp", key::kPgUp},  {"PgDn", key::kPgDn},         {"CtrlLeft", key::kCtrlLeft},
      {"CtrlRight", key::kCtrlRight}, {"F1", key::kF1},    {"F2", key::kF2},
      {"F3", key::kF3},      {"F5", key::kF5},             {"AltB", key::kAltB},
      {"AltF", key::kAltF},   {"Insert", key::kInsert}};
  static const std::map<std::string, std::uint8_t> kPlain = {
      {"Enter", key::kEnter}, {"Esc", key::kEsc}, {"Space", key::kSpace},
      {"Bksp", key::kBackspace}};
  std::istringstream words{std::string(script)};
  for (std::string word; words >> word;) {
    int times = 1;
    if (const auto star = word.find('*'); star != std::string::npos && star > 0) {
      times = std::stoi(word.substr(star + 1));
      word.resize(star);
    }
    for (int i = 0; i < times; ++i) {
      if (const auto ext = kExtended.find(word); ext != kExtended.end()) {
        rig.Ext(ext->second);
      } else if (const auto plain = kPlain.find(word); plain != kPlain.end()) {
        rig.Key(plain->second);
      } else if (word.size() == 1) {
        rig.Key(static_cast<std::uint8_t>(word[0]));
      } else {
        throw std::invalid_argument("unknown key in script: " + word);
      }
    }
  }
}

// Runs a tool on the rig's editor. True when it returned; false when it was still
// waiting for a key after the script ran out (so a test can look at it while open).
inline bool RunTool(EditorRig& rig, const std::function<void(Editor&)>& tool) {
  try {
    tool(rig.ed);
    return true;
  } catch (const ScriptExhausted&) {
    return false;
  }
}

// A cell run that a case expects to differ from the fixture: text from (x, y) eastwards.
struct CellRun {
  int x, y;
  std::string text;  // CP437 bytes
  std::uint8_t attr;
};

// Compares the whole screen, text and attributes, with the fixture plus the changed runs.
inline void ExpectScreen(const Video& actual, const std::function<void(Video&)>& arrange,
                         const std::vector<CellRun>& changes) {
  Video expected;
  arrange(expected);
  for (const CellRun& run : changes) Put(expected, run.x, run.y, run.text, run.attr);
  EXPECT_EQ(TextSnapshot(actual), TextSnapshot(expected));
  EXPECT_EQ(AttrSnapshot(actual), AttrSnapshot(expected));
}

// A busy screen of varied characters and attributes, so that any leftover shows.
inline void ArrangeBusyScreen(Video& video) {
  for (int y = 1; y <= kScreenRows; ++y) {
    for (int x = 1; x <= kScreenColumns; ++x) {
      const int offset = CellOffset(x, y);
      video.WriteByte(offset, static_cast<std::uint8_t>('A' + (x + 3 * y) % 26));
      video.WriteByte(offset + 1, static_cast<std::uint8_t>(((y % 8) << 4) | ((x + y) % 16)));
    }
  }
}

}  // namespace vorlay::test
