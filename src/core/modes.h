// What the user is in, for the information line: the edit loop, a tool, a panel or a
// dialog. Each modal routine names its mode for as long as it runs (ModeScope). A mode
// that puts a panel, a chart or a marker over the design says so: the design is then the
// screen as it was before. A mode whose routine reads the pointer says so too; elsewhere
// the pointer only cancels, by a press outside the panel the mode shows (PointerMeaning).
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "cells/keys.h"
#include "cells/presentation.h"

namespace vorlay {

struct Mode {
  std::string_view name;
  bool overDesign = false;
  bool readsPointer = false;
};

namespace mode {
inline constexpr Mode kEdit{"edit", false, true};
inline constexpr Mode kMarking{"block: move to the bottom-right corner, then M C D A S B F2", false, true};
inline constexpr Mode kMove{"move"};
inline constexpr Mode kCopy{"copy"};
inline constexpr Mode kBlockColour{"colour: Alt-B Alt-F, Enter keeps"};
inline constexpr Mode kPaint{"paint", false, true};
// The half-block brush, by the half the pixel cursor is in.
inline constexpr Mode kHalfBlockUpper{"paint half blocks: upper half", false, true};
inline constexpr Mode kHalfBlockLower{"paint half blocks: lower half", false, true};
inline constexpr Mode kFrame{"frame", false, true};
inline constexpr Mode kStyle{"style"};
inline constexpr Mode kLetters{"letters", true, true};          // the marker bar
inline constexpr Mode kLettering{"lettering"};
inline constexpr Mode kFonts{"fonts", true};
inline constexpr Mode kCoordinates{"coordinates", true, true};  // the marker and its label
inline constexpr Mode kChart{"chart", true, true};
inline constexpr Mode kBackground{"background colour", true, true};
inline constexpr Mode kForeground{"foreground colour", true, true};
inline constexpr Mode kSave{"save dialog", true};
inline constexpr Mode kRead{"read dialog", true};
inline constexpr Mode kExport{"export dialog", true};
inline constexpr Mode kImport{"import dialog", true};
inline constexpr Mode kStatus{"status", true};
inline constexpr Mode kHelp{"help", true};
inline constexpr Mode kQuestion{"question", true};
inline constexpr Mode kShell{"shell", true};
inline constexpr Mode kOpening{"opening screen", true};
inline constexpr Mode kRecovery{"recovery", true};
}  // namespace mode

// The mode, while block mode marks the corner the block grows from, and the panel the mode
// shows, if any (DrawPanelBox and the colour pickers name it).
struct ModeState {
  const Mode* mode = &mode::kEdit;
  std::optional<std::pair<int, int>> markFrom;
  std::optional<CellRect> panel;
};

// What a key read in `state` means: a pointer press outside the mode's panel is Esc; other
// pointer events go to a mode that reads the pointer and mean nothing (none) in the rest.
// Keys are themselves, told inline as this is asked at every key read; the pointer's part
// is PointerEventMeaning.
std::optional<Key> PointerEventMeaning(const ModeState& state, Key pointer);
inline std::optional<Key> PointerMeaning(const ModeState& state, Key key) {
  return key.IsPointer() ? PointerEventMeaning(state, key) : key;
}

// Names `mode` (and the marking corner, if any) until it goes, then the outer mode again.
class ModeScope {
 public:
  ModeScope(ModeState& state, const Mode& mode, std::optional<std::pair<int, int>> markFrom = std::nullopt)
      : state_(state), outer_(state) {
    state_ = {&mode, markFrom, std::nullopt};
  }
  ~ModeScope() { state_ = outer_; }
  ModeScope(const ModeScope&) = delete;
  ModeScope& operator=(const ModeScope&) = delete;

 private:
  ModeState& state_;
  ModeState outer_;
};

}  // namespace vorlay
