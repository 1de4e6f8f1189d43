// The safe point, the information row and the highlight.
#include "app/session_listener.h"

namespace vorlay {

void SessionListener::BeforeKeyRead(Presentation& presentation) {
  const EditorState& st = ed_.state;
  // The second argument is false in a mode flagged overDesign.
  ed_.recovery.SafePoint(ed_.video, !st.mode.mode->overDesign, st.fileName, st.screenNumber);
  presentation.infoRow = infoRow_.Show(InfoFactsOf(ed_));
  // Set afresh at each key read, so the highlight goes once marking ends.
  presentation.highlight = MarkedBlock(ed_);
}

std::optional<CellRect> MarkedBlock(const Editor& ed) {
  const auto& corner = ed.state.mode.markFrom;
  if (!corner) return std::nullopt;
  const auto [x1, y1] = *corner;
  const int x = ed.console.CursorX();
  const int y = ed.console.CursorY();
  // With the corner at (10,5), a cursor at (30,4) gives just cell (10,5).
  if (x < x1 || y < y1) return CellRect{x1, y1, x1, y1};
  return CellRect{x1, y1, x, y};
}

}  // namespace vorlay
