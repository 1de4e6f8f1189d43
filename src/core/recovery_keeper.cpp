// When the recovery file is written and when it goes.
#include "core/recovery_keeper.h"

#include <algorithm>

#include "os/process_lock.h"

namespace vorlay {

namespace {

bool SameContents(const RecoveryRecord& a, const RecoveryRecord& b) {
  return a.cells == b.cells && a.cursorX == b.cursorX && a.cursorY == b.cursorY && a.fileName == b.fileName &&
         a.screenNumber == b.screenNumber;
}

std::int64_t MillisecondsNow() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

void RecoveryKeeper::MarkSaved(const Video& video) {
  saved_ = Saved::kAsScreen;
  savedCells_ = video.Bytes();
  design_.cells = savedCells_;  // what is stored is the design, whatever stands over it
}

void RecoveryKeeper::MarkNeverSaved() { saved_ = Saved::kNever; }

bool RecoveryKeeper::Unsaved() const {
  return saved_ == Saved::kNever || (saved_ == Saved::kAsScreen && design_.cells != savedCells_);
}

void RecoveryKeeper::SafePoint(const Video& video, bool designShown, const std::string& fileName,
                               std::int16_t screenNumber) {
  if (designShown) {
    design_.cells = video.Bytes();
    design_.cursorX = video.CursorX();
    design_.cursorY = video.CursorY();
    design_.fileName = fileName;
    design_.screenNumber = screenNumber;
  }
  if (slot_ == nullptr || saved_ == Saved::kNotStarted) return;
  if (!Unsaved()) {
    if (armed_ || fileWritten_) slot_->Forget();
    armed_ = pending_ = fileWritten_ = writeFailed_ = false;
    return;
  }
  if (!armed_ || !SameContents(design_, kept_)) {
    kept_ = design_;
    kept_.keptAt = MillisecondsNow();
    kept_.processId = ProcessId();
    slot_->Keep(kept_);
    armed_ = pending_ = true;
  }
  WriteIfDue();
}

int RecoveryKeeper::MsUntilDue() const {
  if (!pending_) return -1;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(lastWrite_ + kInterval - clock_());
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

void RecoveryKeeper::WriteIfDue() {
  if (pending_ && MsUntilDue() == 0) WriteNow();
}

void RecoveryKeeper::WriteNow() {
  if (slot_ == nullptr || !armed_) return;
  lastWrite_ = clock_();
  writeFailed_ = slot_->Write() != dos::kOk;
  // A failed write is tried again when the next one is due.
  pending_ = writeFailed_;
  fileWritten_ = fileWritten_ || !writeFailed_;
}

void RecoveryKeeper::Discard() {
  if (slot_ != nullptr) slot_->Discard();
  saved_ = Saved::kNotStarted;
  armed_ = pending_ = fileWritten_ = false;
}

}  // namespace vorlay
