// What the editor does at every key read besides reading, wherever the read is: it gives
// the recovery keeper its safe point and its idle writes, and hands the front end the
// information row and, while block mode marks, the block to highlight. The classic look
// runs without it.
#pragma once

#include "cells/console.h"
#include "core/editor.h"
#include "core/info_line.h"

namespace vorlay {

class SessionListener : public KeyReadListener {
 public:
  explicit SessionListener(Editor& ed) : ed_(ed) {}

  void BeforeKeyRead(Presentation& presentation) override;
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
