// The information row, cell by cell. Its right end has a fixed layout, so the fields that
// change with every key (the cursor, the code under it) stay in the same cells and are
// written there without laying out the rest.
#include "core/info_line.h"

namespace vorlay {

namespace {

constexpr int kTailColumn = 62;         // where the fixed fields begin
constexpr std::uint8_t kSwatch = 220;   // lower half block: foreground below, background above
constexpr std::uint8_t kClipped = 174;  // «, before a name cut at its start

// The file part, right-aligned to end before the tail and cut at its start to `room`.
std::string FileText(const InfoFacts& facts, int room) {
  std::string text = facts.recoveryOff ? "recovery off  " : "";
  if (facts.ice) text += "iCE  ";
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

InfoRow::InfoRow() {
  for (int x = 1; x <= kScreenColumns; ++x) Put(x, kBlank, kInfoAttr);
}

bool InfoRow::Head::Shows(const InfoFacts& facts) const {
  return mode == facts.mode && fileName == facts.fileName && screenNumber == facts.screenNumber &&
         screenCount == facts.screenCount && recoveryOff == facts.recoveryOff;
}

const CellRow& InfoRow::Show(const InfoFacts& facts) {
  if (!headShown_ || !head_.Shows(facts)) ShowHead(facts);
  ShowTail(facts);
  return row_;
}

void InfoRow::ShowHead(const InfoFacts& facts) {
  for (int x = 1; x <= kTailColumn; ++x) Put(x, kBlank, kInfoAttr);
  const std::string_view mode = facts.mode.substr(0, kTailColumn - 2);
  Text(2, mode);
  // Two blanks between the mode and the file part.
  const int room = kTailColumn - 1 - (2 + static_cast<int>(mode.size()) + 2) + 1;
  const std::string file = FileText(facts, room);
  Text(kTailColumn - static_cast<int>(file.size()), file);
  head_ = {std::string(facts.mode), std::string(facts.fileName), facts.screenNumber, facts.screenCount,
           facts.recoveryOff};
  headShown_ = true;
}

// "* ▄▄ 1E  7,13 DBh ", from the tail column to the end of the row; the blanks between
// the fields stay as the row was made.
void InfoRow::ShowTail(const InfoFacts& facts) {
  Put(kTailColumn + 1, facts.unsaved ? '*' : kBlank, kInfoAttr);
  Put(kTailColumn + 3, kSwatch, facts.currentAttr);
  Put(kTailColumn + 4, kSwatch, facts.currentAttr);
  Hex(kTailColumn + 6, facts.currentAttr);
  Number(kTailColumn + 9, facts.cursorX);
  Put(kTailColumn + 11, ',', kInfoAttr);
  Number(kTailColumn + 12, facts.cursorY);
  Hex(kTailColumn + 15, facts.codeUnderCursor);
  Put(kTailColumn + 17, 'h', kInfoAttr);
}

void InfoRow::Put(int x, std::uint8_t code, std::uint8_t attr) {
  row_[2 * static_cast<std::size_t>(x - 1)] = code;
  row_[2 * static_cast<std::size_t>(x - 1) + 1] = attr;
}

void InfoRow::Text(int x, std::string_view text) {
  for (const char ch : text) Put(x++, static_cast<std::uint8_t>(ch), kInfoAttr);
}

void InfoRow::Hex(int x, std::uint8_t value) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  Put(x, kDigits[value >> 4], kInfoAttr);
  Put(x + 1, kDigits[value & 0xF], kInfoAttr);
}

// Two cells, right-aligned: a column or a row, 1 to 80.
void InfoRow::Number(int x, int value) {
  Put(x, value >= 10 ? static_cast<std::uint8_t>('0' + value / 10 % 10) : kBlank, kInfoAttr);
  Put(x + 1, static_cast<std::uint8_t>('0' + value % 10), kInfoAttr);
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
  facts.ice = ed.video.IceColours();
  facts.currentAttr = st.currentAttr;
  facts.cursorX = x;
  facts.cursorY = y;
  facts.codeUnderCursor = ed.screen.CharAt(x, y);
  return facts;
}

}  // namespace vorlay
