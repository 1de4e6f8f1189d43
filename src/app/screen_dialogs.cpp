// The twin file dialogs. Fields are edited in place and read back off the screen, so
// characters of the old value that the user did not type over stay part of the new one.
// Every way out ends with the design (or the screen just read) back on the display; the
// cursor stays where the last field left it.
#include "app/screen_dialogs.h"

#include <optional>

#include "app/number_text.h"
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
constexpr int kNumberWidth = 2;
constexpr int kMessageX = 2;
constexpr int kMessageY = 5;

using DiskOperation = dos::Error (*)(Editor& ed, const std::string& name, std::uint16_t n, RecordFit checked);

// Where the twins differ.
struct DialogKind {
  const char* title;
  const char* prompt;
  int numberX;
  // Saving may append a record to the file; reading may only name one it has.
  RecordUse use;
  DiskOperation operation;
  PanelMessage (*failure)(dos::Error error, std::int16_t n);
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

constexpr DialogKind kSaveDialog{.title = "Save screen to which file? (ESC cancels)",
                                 .prompt = "Save as screen number: ",
                                 .numberX = 25,
                                 .use = RecordUse::kStore,
                                 .operation = Store,
                                 .failure = StoreFailure};

constexpr DialogKind kReadDialog{.title = "Read screen from which file? (ESC cancels)",
                                 .prompt = "Screen number: ",
                                 .numberX = 17,
                                 .use = RecordUse::kLoad,
                                 .operation = Load,
                                 .failure = ReadFailure};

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

// Returns the key that closed the dialog: Esc from a field, the key that dismissed a
// message, or none when the store or read went through.
Key RunFileDialog(Editor& ed, const DialogKind& kind) {
  EditorState& st = ed.state;
  ScreenLib& screen = ed.screen;
  screen.SaveScreen(st.backupImage());
  DrawPanel(ed, kind);
  const std::optional<std::string> name = AskName(ed, st.fileName);
  const std::optional<std::int16_t> n = name ? AskNumber(ed, kind.numberX, st.screenNumber) : std::nullopt;
  if (!n) {
    screen.RestoreScreen(st.backupImage());
    return key::kEsc;
  }
  const RecordCheck check = CheckRecordNumber(*name, *n, kind.use);
  if (const auto refusal = RangeMessage(check)) return Refuse(ed, *refusal, attr::kPanel);
  // The panel with the user's entries waits aside while the design is on the display.
  screen.SaveScreen(st.panelImage());
  screen.RestoreScreen(st.backupImage());
  const dos::Error error = kind.operation(ed, *name, static_cast<std::uint16_t>(*n), check.fit);
  if (error != dos::kOk) {
    screen.RestoreScreen(st.panelImage());
    const PanelMessage failure = kind.failure(error, *n);
    return Refuse(ed, failure.text, failure.attr);
  }
  SetCurrentFile(st, *name, *n);
  screen.RestoreScreen(st.backupImage());
  return Key{};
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

std::optional<std::int16_t> AskNumber(Editor& ed, int x, std::int16_t current, ScreenLib::FieldStart start) {
  const ScreenLib::FieldInput typed = ed.screen.InputField(x, kNumberY, "II", attr::kPanel, start);
  if (typed.exitKey == key::kEsc) return std::nullopt;
  if (TrimChar(typed.text, ' ').empty()) return current;
  // The field holds only digits, blanks and the sign of a shown negative number; should it
  // ever fail to convert, 0 is refused like any number before the first record.
  const Int16Text n = TextToInt16(ReadBackField(ed, x, kNumberY, kNumberWidth));
  return n.badAt == 0 ? n.value : std::int16_t{0};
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

Key SaveScreenDialog(Editor& ed) { return RunFileDialog(ed, kSaveDialog); }

Key ReadScreenDialog(Editor& ed) { return RunFileDialog(ed, kReadDialog); }

}  // namespace vorlay
