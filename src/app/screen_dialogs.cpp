// The twin file dialogs. Fields are edited in place and read back off the screen, so
// characters of the old value that the user did not type over stay part of the new one;
// only the number field starts afresh when a digit is typed first. Every way out ends
// with the design (or the screen just read) back on the display and the cursor where the
// dialog found it.
#include "app/screen_dialogs.h"

#include <cstdint>
#include <optional>

#include "cells/attributes.h"
#include "core/panels.h"
#include "files/screen_store.h"
#include "screen/strings.h"

namespace vorlay {

namespace {

constexpr int kNameX = 2;
constexpr int kNameY = 3;
constexpr int kNameWidth = 65;
constexpr int kNumberY = 4;
// Any record number, 1-32767, fits; the current one is shown right-aligned in it.
constexpr int kNumberWidth = 5;
constexpr int kMessageX = 2;
constexpr int kMessageY = 5;

using DiskOperation = dos::Error (*)(Editor& ed, const std::string& name, std::uint16_t n);

// Where the twins differ.
struct DialogKind {
  const Mode* mode;
  const char* title;
  const char* prompt;
  int numberX;
  // Saving may append a record to the file; reading may only name one it has.
  RecordUse use;
  DiskOperation operation;
  const char* diskError;
  // A read replaces the screen as a whole.
  bool replacesScreen;
};

dos::Error Store(Editor& ed, const std::string& name, std::uint16_t n) {
  return StoreScreen(ed.video, name, n);
}

dos::Error Load(Editor& ed, const std::string& name, std::uint16_t n) {
  return LoadScreen(name, n, ed.state.backupImage());
}

constexpr DialogKind kSaveDialog{.mode = &mode::kSave,
                                 .title = "Save screen to which file? (ESC cancels)",
                                 .prompt = "Save as screen number: ",
                                 .numberX = 25,
                                 .use = RecordUse::kStore,
                                 .operation = Store,
                                 .diskError = "Disk write error - press any key",
                                 .replacesScreen = false};

constexpr DialogKind kReadDialog{.mode = &mode::kRead,
                                 .title = "Read screen from which file? (ESC cancels)",
                                 .prompt = "Screen number: ",
                                 .numberX = 17,
                                 .use = RecordUse::kLoad,
                                 .operation = Load,
                                 .diskError = "Disk read error - press any key",
                                 .replacesScreen = true};

void DrawPanel(Editor& ed, const DialogKind& kind) {
  const EditorState& st = ed.state;
  ScreenLib& screen = ed.screen;
  DrawPanelBox(ed, 1, 1, 80, 6, 3, attr::kPanel);
  screen.WriteAt(Compass::kEast, kind.title, 2, 2, attr::kPanel);
  screen.WriteAt(Compass::kEast, kind.prompt, 2, kNumberY, attr::kPanel);
  if (st.fileName.empty()) return;
  // A name longer than the field is shown clipped; left untouched it is still used whole.
  screen.WriteAt(Compass::kEast, std::string_view(st.fileName).substr(0, kNameWidth), kNameX, kNameY,
                 attr::kPanel);
  screen.WriteAt(Compass::kEast, IntStr(st.screenNumber, kNumberWidth), kind.numberX, kNumberY,
                 attr::kPanel);
}

// The text of a field as the screen shows it, blanks stripped from both ends.
std::string ReadBackField(Editor& ed, int x, int y, int count) {
  return TrimChar(ed.screen.ReadScreenText(Flow::kAcross, x, y, count), ' ');
}

// The file name, or nothing after Esc. Nothing typed keeps the current name.
std::optional<std::string> AskName(Editor& ed) {
  const ScreenLib::FieldInput typed =
      ed.screen.InputField(kNameX, kNameY, RepeatChar('C', kNameWidth), attr::kPanel);
  if (typed.exitKey == key::kEsc) return std::nullopt;
  if (TrimChar(typed.text, ' ').empty()) return ed.state.fileName;
  return ReadBackField(ed, kNameX, kNameY, kNameWidth);
}

// What the number field gave: Esc, a number (five digits may pass 32767), or digits with
// a blank between them, which make no number.
struct NumberAnswer {
  enum class Kind { kCancelled, kNumber, kNotANumber } kind;
  std::int32_t n = 0;
};

NumberAnswer FieldNumber(std::string_view text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
    return {NumberAnswer::Kind::kNotANumber};
  }
  std::int32_t n = 0;
  for (const char digit : text) n = n * 10 + (digit - '0');
  return {NumberAnswer::Kind::kNumber, n};
}

// Nothing typed keeps the current number. A digit typed first replaces the shown number
// as a whole, so no digit of it is left to join the new one.
NumberAnswer AskNumber(Editor& ed, const DialogKind& kind) {
  const ScreenLib::FieldInput typed =
      ed.screen.InputField(kind.numberX, kNumberY, RepeatChar('I', kNumberWidth), attr::kPanel,
                           ScreenLib::FieldStart::kTypingReplaces);
  if (typed.exitKey == key::kEsc) return {NumberAnswer::Kind::kCancelled};
  if (TrimChar(typed.text, ' ').empty()) return {NumberAnswer::Kind::kNumber, ed.state.screenNumber};
  return FieldNumber(ReadBackField(ed, kind.numberX, kNumberY, kNumberWidth));
}

// The message on the panel's last row and the key that dismisses it.
Key Refuse(Editor& ed, const std::string& message, std::uint8_t attr) {
  return MessageUntilKey(ed, message, kMessageX, kMessageY, attr);
}

// The message that refuses the answer for this file, or nothing when n may go to the disk.
std::optional<std::string> RangeRefusal(const DialogKind& kind, const std::string& name,
                                        const NumberAnswer& answer) {
  if (answer.kind == NumberAnswer::Kind::kNotANumber) {
    return "Screen number not a whole number - press any key.";
  }
  // Past the last record number any file may have, it is too large whatever the file.
  const bool beyondAny = answer.n > INT16_MAX;
  const RecordCheck check =
      CheckRecordNumber(name, static_cast<std::int16_t>(beyondAny ? INT16_MAX : answer.n), kind.use);
  switch (beyondAny ? RecordFit::kPastEnd : check.fit) {
    // Records count from 1: 0 or a negative number would lie hundreds of megabytes out.
    case RecordFit::kBeforeFirst:
      return "Screen number too small: Screens are numbered from 1 - press any key.";
    case RecordFit::kPastEnd:
      return "Screen number too large: File has " + std::to_string(check.count) +
             " screen(s) - press any key.";
    case RecordFit::kFits: break;
  }
  return std::nullopt;
}

// The dialog up to its end, which leaves the panel or the design on the display; gives
// the key that closed it: Esc from a field, the key that dismissed a message, or none
// when the store or read went through.
Key RunDialogSteps(Editor& ed, const DialogKind& kind) {
  EditorState& st = ed.state;
  ScreenLib& screen = ed.screen;
  DrawPanel(ed, kind);
  const std::optional<std::string> name = AskName(ed);
  const NumberAnswer n = name ? AskNumber(ed, kind) : NumberAnswer{NumberAnswer::Kind::kCancelled};
  if (n.kind == NumberAnswer::Kind::kCancelled) return key::kEsc;
  if (const auto refusal = RangeRefusal(kind, *name, n)) return Refuse(ed, *refusal, attr::kPanel);
  // The panel with the user's entries waits aside while the design is on the display.
  screen.SaveScreen(st.panelImage());
  screen.RestoreScreen(st.backupImage());
  if (kind.operation(ed, *name, static_cast<std::uint16_t>(n.n)) != dos::kOk) {
    screen.RestoreScreen(st.panelImage());
    return Refuse(ed, kind.diskError, attr::kDiskError);
  }
  SetCurrentFile(st, *name, static_cast<std::int16_t>(n.n));
  return Key{};
}

Key RunFileDialog(Editor& ed, const DialogKind& kind) {
  const ModeScope scope(ed.state.mode, *kind.mode);
  const int cursorX = ed.console.CursorX();
  const int cursorY = ed.console.CursorY();
  ed.screen.SaveScreen(ed.state.backupImage());
  const Key key = RunDialogSteps(ed, kind);
  ed.screen.RestoreScreen(ed.state.backupImage());
  ed.console.PlaceCursor(cursorX, cursorY);
  const bool succeeded = key == Key{};
  if (succeeded) ed.recovery.MarkSaved(ed.video);
  if (succeeded && kind.replacesScreen) TakeAttrUnderCursor(ed);
  return key;
}

}  // namespace

void SetCurrentFile(EditorState& st, const std::string& name, std::int16_t n) {
  st.fileName = name;
  st.screenNumber = n;
  st.fileSize = GetFileSize(name).value;
  st.screenCount = st.fileSize / kRecordBytes;
}

void SetUntitled(EditorState& st) {
  st.fileName.clear();
  st.screenNumber = 1;
  st.screenCount = 1;
}

Key SaveScreenDialog(Editor& ed) { return RunFileDialog(ed, kSaveDialog); }

Key ReadScreenDialog(Editor& ed) { return RunFileDialog(ed, kReadDialog); }

}  // namespace vorlay
