// The pointer where the user is.
#include "core/modes.h"

namespace vorlay {

std::optional<Key> PointerEventMeaning(const ModeState& state, Key pointer) {
  const bool outside = state.panel && !state.panel->Contains(pointer.X(), pointer.Y());
  if (pointer.Action() == PointerAction::kPress && outside) return key::kEsc;
  if (state.mode->readsPointer) return pointer;
  return std::nullopt;
}

}  // namespace vorlay
