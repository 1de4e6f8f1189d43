// The recovery panel over rows 1-5, in the status panel's frame.
#include "app/recovery_offer.h"

#include <ctime>
#include <string>

#include "app/screen_dialogs.h"
#include "cells/attributes.h"
#include "core/panels.h"
#include "files/recovery_store.h"
#include "os/directories.h"
#include "screen/strings.h"

namespace vorlay {

namespace {

std::string LocalTime(std::int64_t milliseconds) {
  const std::time_t time = static_cast<std::time_t>(milliseconds / 1000);
  char text[32];
  const std::tm* local = std::localtime(&time);
  // Without a converted time `text` would hold nothing usable, so a fixed phrase takes its place
  // in the sentence.
  if (local == nullptr || std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", local) == 0) return "at an unknown time";
  return text;
}

// Three lines in the panel, each clipped to its width; gives the key that answers it.
Key AskOnPanel(Editor& ed, const std::string& line1, const std::string& line2, const std::string& choices) {
  DrawPanelBox(ed, 1, 1, 80, 5, 3, attr::kPanel);
  // The box spans columns 1 to 80, so 78 characters from column 2 end just inside its right
  // border; a long file name must not run over it.
  ed.screen.WriteAt(Compass::kEast, line1.substr(0, 78), 2, 2, attr::kPanel);
  ed.screen.WriteAt(Compass::kEast, line2.substr(0, 78), 2, 3, attr::kPanel);
  return MessageUntilKey(ed, CentreStr(choices, 78, ' '), 2, 4, attr::kPanel);
}

// Expects the recovered cells to be on the display already, since the safe point is taken from
// ed.video. The file and screen number are set first because that same safe point records them
// from `st`.
void Restore(Editor& ed, const RecoveryRecord& record) {
  EditorState& st = ed.state;
  if (record.fileName.empty()) {
    SetUntitled(st);
  } else {
    SetCurrentFile(st, record.fileName, record.screenNumber);
  }
  ed.console.PlaceCursor(record.cursorX, record.cursorY);
  // This process keeps the work from now on: its own copy is written before the old one goes.
  ed.recovery.MarkNeverSaved();
  ed.recovery.SafePoint(ed.video, true, st.fileName, st.screenNumber);
  ed.recovery.WriteNow();
}

// Gives true when the screen was restored.
bool Offer(Editor& ed, LeftRecovery& left) {
  // An unusable file only gets a notice: whatever key is pressed, nothing is discarded and the
  // offers go on.
  if (!left.contents.record) {
    AskOnPanel(ed, "A recovery file cannot be used: " + std::string(BaseName(left.path)),
               left.contents.problem + ". It is left in " + ed.recovery.Slot()->Directory(), "Any key goes on");
    return false;
  }
  const RecoveryRecord& record = *left.contents.record;
  ScreenImage recovered{record.cells};
  // Shown before the question, so the user can judge the screen itself below the panel.
  ed.screen.RestoreScreen(recovered);
  const std::string origin = record.fileName.empty()
                                 ? std::string("an untitled screen")
                                 : record.fileName + ", screen " + std::to_string(record.screenNumber);
  const Key answer = AskOnPanel(ed, "Unsaved work of " + origin + ", kept " + LocalTime(record.keptAt),
                                "by Vorlay process " + std::to_string(record.processId) + ", which has ended.",
                                "R - Restore it     D - Discard it     Any other key - Keep it for later");
  // An extended key becomes '\0', so its code can't be mistaken for a letter; R and D count in
  // either case.
  const char letter = answer.IsExtended() ? '\0' : UpperChar(static_cast<char>(answer.Code()));
  if (letter == 'R') {
    // The panel has overwritten rows 1-5, so the cells are put back once more before Restore
    // records the display.
    ed.screen.RestoreScreen(recovered);
    Restore(ed, record);
    // Only after Restore has returned, so the old file is still there while the new copy is being
    // written.
    left.Discard();
    return true;
  }
  if (letter == 'D') left.Discard();
  return false;
}

}  // namespace

bool OfferRecoveries(Editor& ed) {
  const RecoverySlot* slot = ed.recovery.Slot();
  // Without a slot there is no recovery directory to search, and nothing is offered.
  if (slot == nullptr) return false;
  const ModeScope scope(ed.state.mode, mode::kRecovery);
  // This is the editor's shared panel buffer, not a copy. The file dialogs save into it too, so
  // none may run during the offers, or the screen put back would be the wrong one.
  ScreenImage& before = ed.state.panelImage();
  ed.screen.SaveScreen(before);
  std::vector<LeftRecovery> left = FindLeftRecoveries(slot->Directory());
  for (LeftRecovery& one : left) {
    // Leaves without putting `before` back, as the display now holds the restored work. Files not
    // yet offered stay on disk untouched.
    if (Offer(ed, one)) return true;
    // Clears away the refused screen and its panel, so the last refusal leaves the display as it
    // was found.
    ed.screen.RestoreScreen(before);
  }
  return false;
}

}  // namespace vorlay
