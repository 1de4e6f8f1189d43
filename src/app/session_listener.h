// What the editor does at every key read besides reading, wherever the read is: it gives
// the recovery keeper its safe point and its idle writes, hands the front end the
// information row and, while block mode marks, the block to highlight, and gives the
// pointer its meaning in the mode the user is in. The classic look runs without it (and
// without the mouse).
#pragma once

#include "cells/console.h"
#include "core/editor.h"
#include "core/info_line.h"

namespace vorlay {

class SessionListener : public KeyReadListener {
 public:
  explicit SessionListener(Editor& ed) : ed_(ed) {}

  void BeforeKeyRead(Presentation& presentation) override;
  std::optional<Key> Meaning(Key key) override { return PointerMeaning(ed_.state.mode, key); }
  int IdleDelayMs() override { return ed_.recovery.MsUntilDue(); }
  void Idle() override { ed_.recovery.WriteIfDue(); }

 private:
  Editor& ed_;
  InfoRow infoRow_;
};

// The block from the marking corner to the cursor, or the corner alone while the cursor
// stands left of or above it (no action would take that block); none when not marking.
std::optional<CellRect> MarkedBlock(const Editor& ed);

}  // namespace vorlay
