// Writes a standby file at once when a signal would end the process: hang-up, terminate,
// interrupt and quit, the crash signals, and the other signals whose default ends the
// process, the real-time ones included. The handler writes, then does what was installed before it (the terminal's
// own handler, or the default action), so it sits on top of whatever else handles them.
// A signal that was ignored stays ignored.
#pragma once

#include <csignal>

#include "os/standby_file.h"

namespace vorlay {

class SignalSave {
 public:
  // Install after the handlers it is to call on (the terminal's); there is one process,
  // so only one instance may live at a time.
  explicit SignalSave(StandbyFile& file);
  ~SignalSave();
  SignalSave(const SignalSave&) = delete;
  SignalSave& operator=(const SignalSave&) = delete;
};

}  // namespace vorlay
