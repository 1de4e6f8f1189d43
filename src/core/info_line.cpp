// The information row, cell by cell. Its right end has a fixed layout, so the fields that
// change with every key (the cursor, the code under it) stay in the same cells.
#include "core/info_line.h"

#include <string>

#include "cells/hex.h"
#include "screen/strings.h"

namespace vorlay {

namespace {

constexpr int kTailColumn = 62;         // where the fixed fields begin
constexpr std::uint8_t kSwatch = 220;   // lower half block: foreground below, background above
constexpr std::uint8_t kClipped = 174;  // «, before a name cut at its start

class RowWriter {
 public:
  RowWriter() {
    for (int x = 1; x <= kScreenColumns; ++x) Put(x, kBlank, kInfoAttr);
  }
  void Put(int x, std::uint8_t code, std::uint8_t attr) {
    row_[2 * (x - 1)] = code;
    row_[2 * (x - 1) + 1] = attr;
  }
  void Text(int x, std::string_view text) {
    for (const char ch : text) Put(x++, static_cast<std::uint8_t>(ch), kInfoAttr);
  }
  const CellRow& Row() const { return row_; }

 private:
  CellRow row_{};
};

// The file part, right-aligned to end before the tail and cut at its start to `room`.
std::string FileText(const InfoFacts& facts, int room) {
  std::string text = facts.recoveryOff ? "recovery off  " : "";
  if (facts.fileName.empty()) {
    text += "untitled";
  } else {
    text += std::string(facts.fileName) + " " + std::to_string(facts.screenNumber) + "/" +
            std::to_string(facts.screenCount);
  }
  if (room <= 0) return "";
  if (static_cast<int>(text.size()) <= room) return text;
  return static_cast<char>(kClipped) + text.substr(text.size() - static_cast<std::size_t>(room - 1));
}

}  // namespace

CellRow InfoLine(const InfoFacts& facts) {
  RowWriter row;
  const std::string_view mode = facts.mode.substr(0, kTailColumn - 2);
  row.Text(2, mode);
  // Two blanks between the mode and the file part.
  const int room = kTailColumn - 1 - (2 + static_cast<int>(mode.size()) + 2) + 1;
  const std::string file = FileText(facts, room);
  row.Text(kTailColumn - static_cast<int>(file.size()), file);
  row.Text(kTailColumn + 1, facts.unsaved ? "*" : " ");
  row.Put(kTailColumn + 3, kSwatch, facts.currentAttr);
  row.Put(kTailColumn + 4, kSwatch, facts.currentAttr);
  row.Text(kTailColumn + 6, HexByte(facts.currentAttr));
  row.Text(kTailColumn + 9, IntStr(facts.cursorX, 2) + "," + IntStr(facts.cursorY, 2));
  row.Text(kTailColumn + 15, HexByte(facts.codeUnderCursor) + "h");
  return row.Row();
}

InfoFacts InfoFactsOf(const Editor& ed) {
  const EditorState& st = ed.state;
  const int x = ed.console.CursorX();
  const int y = ed.console.CursorY();
  InfoFacts facts;
  facts.mode = st.mode.mode->name;
  facts.fileName = st.fileName;
  facts.screenNumber = st.screenNumber;
  facts.screenCount = st.screenCount;
  facts.unsaved = ed.recovery.Unsaved();
  facts.recoveryOff = !ed.recovery.On();
  facts.currentAttr = st.currentAttr;
  facts.cursorX = x;
  facts.cursorY = y;
  facts.codeUnderCursor = ed.screen.CharAt(x, y);
  return facts;
}

}  // namespace vorlay
