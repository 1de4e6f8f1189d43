// The safety copy of unsaved work. The design is the screen as the editor shows it at its
// safe points (every key read) while no panel, chart or marker stands over it; it is
// unsaved while it differs from the screen as last saved, read or started with. An
// unsaved design goes to this process's recovery file with its cursor and origin, the
// first change at once and later ones at most about once a second; between writes the
// newest copy waits armed for a signal handler. Once nothing is unsaved the file goes.
// Without a recovery file, or while writing it fails, the copy is off and editing goes on.
// A safe point costs what changed since the last: the rows written since its mark are
// compared, taken and handed on, and the file's check is made only when it is written.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "cells/video.h"
#include "files/recovery_record.h"
#include "files/recovery_store.h"

namespace vorlay {

class RecoveryKeeper {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  static constexpr std::chrono::milliseconds kInterval{1000};

  explicit RecoveryKeeper(Clock clock = std::chrono::steady_clock::now) : clock_(std::move(clock)) {}

  // The file to keep; it must outlive the keeper. None: the copy is off.
  void Attach(RecoverySlot* slot);
  RecoverySlot* Slot() const { return slot_; }
  // A recovery file is kept and its last write went through.
  bool On() const { return slot_ != nullptr && !writeFailed_; }

  // `video` shows the screen as saved, read or (the first call) started with.
  void MarkSaved(const Video& video);
  // A recovered screen, saved nowhere yet.
  void MarkNeverSaved();
  bool Unsaved() const;

  // A safe point. `designShown`: nothing stands over the design. The origin is the
  // current file and record (an empty name: untitled).
  void SafePoint(const Video& video, bool designShown, const std::string& fileName, std::int16_t screenNumber);
  // Milliseconds until the waiting copy is due, or -1 when none waits.
  int MsUntilDue() const;
  void WriteIfDue();
  // The waiting copy now, due or not.
  void WriteNow();
  // The editor is left on purpose: no copy is kept any more, and the file goes.
  void Discard();

 private:
  enum class Saved { kNotStarted, kAsScreen, kNever };

  // Brings the design up to `video`, its cursor and origin; true when any of it changed.
  bool TakeDesign(const Video& video, const std::string& fileName, std::int16_t screenNumber);
  // Row y-1 of the design is new: whether it differs from the saved screen.
  void CompareWithSaved(int row);
  void Keep();

  Clock clock_;
  RecoverySlot* slot_ = nullptr;
  Saved saved_ = Saved::kNotStarted;
  CellBytes savedCells_{};
  CellRows unsavedRows_;  // rows where the design differs from the saved screen
  // The design at the last safe point where it showed, with its cursor and origin, and
  // the mark of the video it was taken from.
  RecoveryRecord design_;
  const Video* designVideo_ = nullptr;
  WriteMark designMark_ = 0;
  // What changed in the design since the slot last kept it.
  CellRows rowsToKeep_ = kAllCellRows;
  bool changedSinceKept_ = false;
  bool armed_ = false;
  bool pending_ = false;  // armed but not yet written
  bool fileWritten_ = false;
  bool writeFailed_ = false;
  std::chrono::steady_clock::time_point lastWrite_{};
};

}  // namespace vorlay
