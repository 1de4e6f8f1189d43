// The save (Alt-W) and read (Alt-R) dialogs: one panel over rows 1-6 with a file-name
// field and a screen-number field, edited in place over the current values. Only a
// successful store or read changes fileName, screenNumber, fileSize and screenCount.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/editor.h"
#include "files/screen_store.h"

namespace vorlay {

// Each returns the key that closed it: Esc from a field, the key that dismissed a message,
// or none when the store or read went through.
Key SaveScreenDialog(Editor& ed);
Key ReadScreenDialog(Editor& ed);
// Makes record n of `name` the current screen: its name, number, and the file's size and
// record count as they are now.
void SetCurrentFile(EditorState& st, const std::string& name, std::int16_t n);
// No file is current: an untitled screen 1 of 1.
void SetUntitled(EditorState& st);

// What every file dialog stands on, the export and import panels too: the panel over rows
// 1-6 with its title (row 2) and prompt (row 4), the name field on row 3, a number field on
// row 4 from column x, and the message on row 5 that ends a dialog.
void DrawDialogPanel(Editor& ed, std::string_view title, std::string_view prompt);
void ShowDialogName(Editor& ed, std::string_view name);
void ShowDialogNumber(Editor& ed, int x, std::int16_t n);
// The name as the field finally shows it; `current` when nothing was typed; nothing after Esc.
std::optional<std::string> AskName(Editor& ed, const std::string& current,
                                   ScreenLib::FieldStart start = ScreenLib::FieldStart::kEditInPlace);
// The number, likewise, from a field of five places whose shown number a digit typed
// first replaces; one that does not convert is 0, which no record has. It may pass 32767.
std::optional<std::int32_t> AskNumber(Editor& ed, int x, std::int16_t current);
// n against the file, as CheckRecordNumber judges it; past 32767, past the end of any file.
RecordCheck CheckDialogNumber(const std::string& name, std::int32_t n, RecordUse use);
// The message that refuses a screen number, or nothing when it fits.
std::optional<std::string> RangeMessage(const RecordCheck& check);
// `message` on row 5 in `attr` until a key, then the design (backupImage) back; gives the key.
Key Refuse(Editor& ed, const std::string& message, std::uint8_t attr);

}  // namespace vorlay
