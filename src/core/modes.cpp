// The pointer where the user is.
#include "core/modes.h"

namespace vorlay {

std::optional<Key> PointerMeaning(const ModeState& state, Key key) {
  if (!key.IsPointer()) return key;
  const bool outside = state.panel && !state.panel->Contains(key.X(), key.Y());
  if (key.Action() == PointerAction::kPress && outside) return key::kEsc;
  if (state.mode->readsPointer) return key;
  return std::nullopt;
}

}  // namespace vorlay
