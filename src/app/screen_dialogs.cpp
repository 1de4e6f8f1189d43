// The twin file dialogs. Fields are edited in place and read back off the screen, so
// characters of the old value that the user did not type over stay part of the new one;
// only the number field starts afresh when a digit is typed first. Every way out ends
// with the design (or the screen just read) back on the display and the cursor where the
// dialog found it.
#include "app/screen_dialogs.h"

#include <charconv>
#include <optional>

#include "cells/attributes.h"
#include "cells/cp437.h"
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

using DiskOperation = dos::Error (*)(Editor& ed, const std::string& name, std::uint16_t n, RecordFit checked);

// Where the twins differ.
struct DialogKind {
  const Mode* mode;
  const char* title;
  const char* prompt;
  int numberX;
  // Saving may append a record to the file; reading may only name one it has.
  RecordUse use;
  DiskOperation operation;
  PanelMessage (*failure)(dos::Error error, std::int16_t n);
  // A read replaces the screen as a whole.
  bool replacesScreen;
};

dos::Error Store(Editor& ed, const std::string& name, std::uint16_t n, RecordFit checked) {
  return StoreScreen(ed.video, name, n, checked);
}

dos::Error Load(Editor& ed, const std::string& name, std::uint16_t n, RecordFit) {
  return LoadScreen(name, n, ed.state.backupImage());
}

PanelMessage ReadFailure(dos::Error, std::int16_t) {
  return {"Disk read error - press any key", attr::kDiskError};
}

constexpr DialogKind kSaveDialog{.mode = &mode::kSave,
                                 .title = "Save screen to which file? (ESC cancels)",
                                 .prompt = "Save as screen number: ",
                                 .numberX = 25,
                                 .use = RecordUse::kStore,
                                 .operation = Store,
                                 .failure = StoreFailure,
                                 .replacesScreen = false};

constexpr DialogKind kReadDialog{.mode = &mode::kRead,
                                 .title = "Read screen from which file? (ESC cancels)",
                                 .prompt = "Screen number: ",
                                 .numberX = 17,
                                 .use = RecordUse::kLoad,
                                 .operation = Load,
                                 .failure = ReadFailure,
                                 .replacesScreen = true};

void DrawPanel(Editor& ed, const DialogKind& kind) {
  const EditorState& st = ed.state;
  DrawDialogPanel(ed, kind.title, kind.prompt);
  if (st.fileName.empty()) return;
  ShowDialogName(ed, st.fileName);
  ShowDialogNumber(ed, kind.numberX, st.screenNumber);
}

// The text of a field as the screen shows it, blanks stripped from both ends.
std::string ReadBackField(Editor& ed, int x, int y, int count) {
  return TrimChar(ed.screen.ReadScreenText(Flow::kAcross, x, y, count), ' ');
}

// The dialog to its end, which leaves the design (or the screen read) on the display;
// gives the key that closed it: Esc from a field, the key that dismissed a message, or
// none when the store or read went through.
Key RunDialogSteps(Editor& ed, const DialogKind& kind) {
  EditorState& st = ed.state;
  ScreenLib& screen = ed.screen;
  screen.SaveScreen(st.backupImage());
  DrawPanel(ed, kind);
  const std::optional<std::string> name = AskName(ed, st.fileName);
  const std::optional<std::int32_t> n = name ? AskNumber(ed, kind.numberX, st.screenNumber) : std::nullopt;
  if (!n) {
    screen.RestoreScreen(st.backupImage());
    return key::kEsc;
  }
  const RecordCheck check = CheckDialogNumber(*name, *n, kind.use);
  if (const auto refusal = RangeMessage(check)) return Refuse(ed, *refusal, attr::kPanel);
  // The panel with the user's entries waits aside while the design is on the display.
  screen.SaveScreen(st.panelImage());
  screen.RestoreScreen(st.backupImage());
  const dos::Error error = kind.operation(ed, *name, static_cast<std::uint16_t>(*n), check.fit);
  if (error != dos::kOk) {
    screen.RestoreScreen(st.panelImage());
    const PanelMessage failure = kind.failure(error, static_cast<std::int16_t>(*n));
    return Refuse(ed, failure.text, failure.attr);
  }
  SetCurrentFile(st, *name, static_cast<std::int16_t>(*n));
  screen.RestoreScreen(st.backupImage());
  return Key{};
}

Key RunFileDialog(Editor& ed, const DialogKind& kind) {
  const ModeScope scope(ed.state.mode, *kind.mode);
  const int cursorX = ed.console.CursorX();
  const int cursorY = ed.console.CursorY();
  const Key key = RunDialogSteps(ed, kind);
  ed.console.PlaceCursor(cursorX, cursorY);
  const bool succeeded = key == Key{};
  if (succeeded) ed.recovery.MarkSaved(ed.video);
  if (succeeded && kind.replacesScreen) TakeAttrUnderCursor(ed);
  return key;
}

}  // namespace

void DrawDialogPanel(Editor& ed, std::string_view title, std::string_view prompt) {
  DrawPanelBox(ed, 1, 1, 80, 6, 3, attr::kPanel);
  ed.screen.WriteAt(Compass::kEast, title, 2, 2, attr::kPanel);
  ed.screen.WriteAt(Compass::kEast, prompt, 2, kNumberY, attr::kPanel);
}

void ShowDialogName(Editor& ed, std::string_view name) {
  // A name longer than the field is shown clipped; left untouched it is still used whole.
  const std::string codes = Cp437FromUtf8(name).codes;
  ed.screen.WriteAt(Compass::kEast, std::string_view(codes).substr(0, kNameWidth), kNameX, kNameY, attr::kPanel);
}

void ShowDialogNumber(Editor& ed, int x, std::int16_t n) {
  ed.screen.WriteAt(Compass::kEast, IntStr(n, kNumberWidth), x, kNumberY, attr::kPanel);
}

std::optional<std::string> AskName(Editor& ed, const std::string& current, ScreenLib::FieldStart start) {
  const ScreenLib::FieldInput typed =
      ed.screen.InputField(kNameX, kNameY, RepeatChar('C', kNameWidth), attr::kPanel, start);
  if (typed.exitKey == key::kEsc) return std::nullopt;
  if (TrimChar(typed.text, ' ').empty()) return current;
  // The field shows `current` as ShowDialogName put it; what the user left of it keeps its
  // own bytes, and a character typed stands for itself, even the '?' that stood in for
  // one the code page lacks.
  Cp437Text shown = Cp437FromUtf8(current);
  for (std::size_t i = 0; i < typed.text.size() && i < shown.codes.size(); ++i) {
    if (typed.text[i] != ' ') shown.sources[i] = Cp437Utf8(static_cast<std::uint8_t>(typed.text[i]));
  }
  const std::string cells = ed.screen.ReadScreenText(Flow::kAcross, kNameX, kNameY, kNameWidth);
  return TrimChar(Utf8FromCp437(cells, shown), ' ');
}

std::optional<std::int32_t> AskNumber(Editor& ed, int x, std::int16_t current) {
  // A digit typed first replaces the shown number whole, so no digit of it joins the new one.
  const ScreenLib::FieldInput typed = ed.screen.InputField(x, kNumberY, RepeatChar('I', kNumberWidth),
                                                           attr::kPanel, ScreenLib::FieldStart::kFirstKeyReplaces);
  if (typed.exitKey == key::kEsc) return std::nullopt;
  if (TrimChar(typed.text, ' ').empty()) return current;
  // The field holds digits and blanks; digits with a blank between them do not convert and
  // give 0, which is refused like any number before the first record.
  const std::string text = ReadBackField(ed, x, kNumberY, kNumberWidth);
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return 0;
  std::int32_t n = 0;  // at most kNumberWidth digits, so it fits
  std::from_chars(text.data(), text.data() + text.size(), n);
  return n;
}

RecordCheck CheckDialogNumber(const std::string& name, std::int32_t n, RecordUse use) {
  if (n > INT16_MAX) return {RecordFit::kPastEnd, CheckRecordNumber(name, INT16_MAX, use).count};
  return CheckRecordNumber(name, static_cast<std::int16_t>(n), use);
}

std::optional<std::string> RangeMessage(const RecordCheck& check) {
  switch (check.fit) {
    // Records count from 1: 0 or a negative number would lie hundreds of megabytes out.
    case RecordFit::kBeforeFirst:
      return "Screen number too small: Screens are numbered from 1 - press any key.";
    case RecordFit::kPastEnd:
      return "Screen number too large: File has " + std::to_string(check.count) +
             " screen(s) - press any key.";
    case RecordFit::kFits:
    case RecordFit::kAppends: break;
  }
  return std::nullopt;
}

Key Refuse(Editor& ed, const std::string& message, std::uint8_t attr) {
  const Key key = MessageUntilKey(ed, message, kMessageX, kMessageY, attr);
  ed.screen.RestoreScreen(ed.state.backupImage());
  return key;
}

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
