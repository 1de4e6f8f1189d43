// The export and import panels. Both work on backupImage, the design as the panel found
// it: the export writes it out, the import replaces it with the screen read, as the read
// dialog does, so that the command ends keeping its work like any other. What attribute bit
// 7 shows travels with the file: an export says iCE colours when the screen shows them, an
// import that says either way shows it so.
#include "app/interchange_dialogs.h"

#include <optional>
#include <span>

#include "app/interchange_files.h"
#include "app/screen_dialogs.h"
#include "cells/attributes.h"
#include "os/file_identity.h"

namespace vorlay {

namespace {

constexpr int kImportNumberX = 29;
constexpr int kRemarkY = 4;
constexpr std::size_t kRowWidth = 78;

// A remark on what was written or read (row 4, over the prompt), then `message` on row 5.
Key Remark(Editor& ed, std::string_view remark, const std::string& message) {
  ed.screen.ClearRect(2, kRemarkY, 79, kRemarkY, attr::kPanel);
  ed.screen.WriteAt(Compass::kEast, remark.substr(0, kRowWidth), 2, kRemarkY, attr::kPanel);
  return Refuse(ed, message, attr::kPanel);
}

Key WriteExport(Editor& ed, const std::string& name) {
  EditorState& st = ed.state;
  const std::optional<formats::Format> format = formats::FormatForFileName(name);
  if (!format) {
    return Refuse(ed, "No format has that extension: use one of those above - press any key.", attr::kPanel);
  }
  if (SameFile(name, st.fileName)) {
    return Refuse(ed, "That is the screen file being edited - press any key.", attr::kPanel);
  }
  formats::ExportOptions options;
  options.date = TodayAsSauceDate();
  options.name = name;
  options.ice = ed.video.IceColours();  // the file says what the screen shows bit 7 as
  const formats::Record record = st.backupImage().bytes;
  const formats::ExportResult result = ExportToFile(name, *format, std::span(&record, 1), options);
  if (!result.error.empty()) return Refuse(ed, "Disk write error - press any key", attr::kDiskError);
  if (!result.warnings.empty()) return Remark(ed, result.warnings.front().text, "Written - press any key.");
  ed.screen.RestoreScreen(st.backupImage());
  return Key{};
}

// The import's message after "File ", cut so that the whole line fits row 5.
std::string ImportRefusal(const std::string& error) {
  const std::string tail = " - press any key.";
  return "File " + error.substr(0, kRowWidth - 5 - tail.size()) + tail;
}

Key ReadImport(Editor& ed, const std::string& name, std::int32_t n) {
  EditorState& st = ed.state;
  const InputBytes input = ReadInputFile(name, kMaxImportBytes);
  if (!input.ok() && !input.tooLarge) return Refuse(ed, "Disk read error - press any key", attr::kDiskError);
  const formats::ImportResult imported = ImportInput(input, name, std::nullopt);
  if (!imported.ok()) return Refuse(ed, ImportRefusal(imported.error), attr::kPanel);
  // The picture's screens stand against n as a file's records do against a read.
  const auto count = static_cast<std::int32_t>(imported.records.size());
  const RecordFit fit = n < 1 ? RecordFit::kBeforeFirst : n > count ? RecordFit::kPastEnd : RecordFit::kFits;
  if (const auto refusal = RangeMessage({fit, count})) return Refuse(ed, *refusal, attr::kPanel);
  st.backupImage().bytes = imported.records[static_cast<std::size_t>(n - 1)];
  // Bit 7 shows as the file says it is meant, where it says.
  if (imported.ice) ed.video.SetIceColours(*imported.ice);
  if (!imported.notes.empty()) return Remark(ed, "File " + imported.notes.front(), "Imported - press any key.");
  ed.screen.RestoreScreen(st.backupImage());
  return Key{};
}

// Runs a panel over the design, which backupImage keeps, and puts the cursor back after it.
template <typename Panel>
Key RunPanel(Editor& ed, Panel panel) {
  const int x = ed.console.CursorX();
  const int y = ed.console.CursorY();
  ed.screen.SaveScreen(ed.state.backupImage());
  const Key key = panel();
  ed.console.PlaceCursor(x, y);
  return key;
}

Key Cancel(Editor& ed) {
  ed.screen.RestoreScreen(ed.state.backupImage());
  return key::kEsc;
}

}  // namespace

std::string SuggestedExportName(const std::string& fileName, std::int16_t n) {
  const std::string stem = fileName.empty() ? "untitled" : fileName.substr(0, ExtensionStart(fileName));
  return stem + "-" + std::to_string(n) + ".ans";
}

Key ExportScreenDialog(Editor& ed) {
  const ModeScope scope(ed.state.mode, mode::kExport);
  return RunPanel(ed, [&ed] {
    DrawDialogPanel(ed, "Export the screen to which file? (ESC cancels)",
                    "Formats by extension: " + FormatList(false, "."));
    const std::string suggestion = SuggestedExportName(ed.state.fileName, ed.state.screenNumber);
    ShowDialogName(ed, suggestion);
    const std::optional<std::string> name = AskName(ed, suggestion, ScreenLib::FieldStart::kFirstKeyReplaces);
    return name ? WriteExport(ed, *name) : Cancel(ed);
  });
}

Key ImportScreenDialog(Editor& ed) {
  const ModeScope scope(ed.state.mode, mode::kImport);
  const CellBytes before = ed.video.Bytes();
  const Key key = RunPanel(ed, [&ed] {
    DrawDialogPanel(ed, "Import which file onto the screen? (ESC cancels)", "Screen number in the file: ");
    ShowDialogNumber(ed, kImportNumberX, 1);
    const std::optional<std::string> name = AskName(ed, "");
    // The 1 shown is a suggestion: a digit typed replaces it, rather than making 31 of it.
    const std::optional<std::int32_t> n = name ? AskNumber(ed, kImportNumberX, 1) : std::nullopt;
    return n ? ReadImport(ed, *name, *n) : Cancel(ed);
  });
  // A screen imported replaces the design as a whole.
  if (ed.video.Bytes() != before) TakeAttrUnderCursor(ed);
  return key;
}

}  // namespace vorlay
