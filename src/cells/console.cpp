// Console operations shared by every front end.
#include "cells/console.h"

#include <utility>

namespace vorlay {

Console::Console(Video& video, ProgramExecutor executor)
    : video_(video),
      executor_(std::move(executor)),
      // The console's attribute is the one under the cursor at start-up, blink cleared.
      textAttr_(static_cast<std::uint8_t>(
          video.ReadByte(CellOffset(video.CursorX(), video.CursorY()) + 1) & 0x7F)) {}

void Console::ClearScreen() {
  for (int offset = 0; offset < kScreenBytes; offset += 2) {
    video_.WriteByte(offset, kBlank);
    video_.WriteByte(offset + 1, textAttr_);
  }
  video_.SetCursor(1, 1);
}

void Console::WriteLine(std::string_view text) {
  int offset = CellOffset(video_.CursorX(), video_.CursorY());
  for (char ch : text) {
    video_.WriteByte(offset, static_cast<std::uint8_t>(ch));
    video_.WriteByte(offset + 1, textAttr_);
    offset += 2;
  }
  const int row = offset / (kScreenColumns * 2) + 1;
  video_.SetCursor(1, row < kScreenRows ? row + 1 : kScreenRows);
}

Key Console::ReadKey() {
  if (listener_ == nullptr) return *WaitForKey(-1);
  for (;;) {
    // Again after idle work, which may have changed what the presentation says.
    listener_->BeforeKeyRead(presentation_);
    if (const std::optional<Key> key = WaitForKey(listener_->IdleDelayMs())) {
      if (const std::optional<Key> meant = listener_->Meaning(*key)) return *meant;
    } else {
      listener_->Idle();
    }
  }
}

int Console::RunProgram(const std::string& path, const std::string& args) {
  Suspend();
  const int result = executor_(path, args);
  Resume();
  return result;
}

}  // namespace vorlay
