// When the recovery file is written and when it goes.
#include "core/recovery_keeper.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "os/process_lock.h"

namespace vorlay {

namespace {

// Follows the edited screen from safe point to safe point and decides when its copy is armed,
// written or dropped. SafePoint drives the rest: TakeDesign pulls the rows written since the last
// mark into design_ and compares them with savedCells_, Keep hands the changed rows to the slot,
// and WriteIfDue writes once the interval has passed. Until MarkSaved or MarkNeverSaved has been
// called, a safe point takes the design but keeps nothing.
constexpr std::size_t kRowBytes = kScreenColumns * 2;

// Wall-clock time, because keptAt is compared between the files of different processes; the write
// interval runs on clock_ instead.
std::int64_t MillisecondsNow() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

void RecoveryKeeper::Attach(RecoverySlot* slot) {
  slot_ = slot;
  design_.processId = ProcessId();
}

void RecoveryKeeper::MarkSaved(const Video& video) {
  saved_ = Saved::kAsScreen;
  savedCells_ = video.Bytes();
  // What is stored is the design, whatever stands over it.
  design_.cells = savedCells_;
  designVideo_ = &video;
  designMark_ = video.Mark();
  unsavedRows_.reset();
  // The slot's copy may differ from the new design in any row, so the next Keep passes them all.
  rowsToKeep_ = kAllCellRows;
  changedSinceKept_ = true;
}

void RecoveryKeeper::MarkNeverSaved() { saved_ = Saved::kNever; }

bool RecoveryKeeper::Unsaved() const {
  return saved_ == Saved::kNever || (saved_ == Saved::kAsScreen && unsavedRows_.any());
}

void RecoveryKeeper::CompareWithSaved(int row) {
  const std::size_t at = static_cast<std::size_t>(row) * kRowBytes;
  unsavedRows_[static_cast<std::size_t>(row)] = std::memcmp(&design_.cells[at], &savedCells_[at], kRowBytes) != 0;
}

bool RecoveryKeeper::TakeDesign(const Video& video, const std::string& fileName, std::int16_t screenNumber) {
  // Versions count the writes of one video; from another, every row is new.
  std::uint32_t moved = designVideo_ == &video ? video.RowsWrittenSince(designMark_) : (1U << kScreenRows) - 1;
  designVideo_ = &video;
  designMark_ = video.Mark();
  bool changed = false;
  for (; moved != 0; moved &= moved - 1) {
    const int row = std::countr_zero(moved);
    const std::size_t at = static_cast<std::size_t>(row) * kRowBytes;
    // Written, but perhaps with what it held (a panel taken away again).
    if (std::memcmp(&design_.cells[at], &video.Bytes()[at], kRowBytes) == 0) continue;
    std::memcpy(&design_.cells[at], &video.Bytes()[at], kRowBytes);
    CompareWithSaved(row);
    rowsToKeep_[static_cast<std::size_t>(row)] = true;
    changed = true;
  }
  if (design_.cursorX != video.CursorX() || design_.cursorY != video.CursorY()) {
    design_.cursorX = video.CursorX();
    design_.cursorY = video.CursorY();
    changed = true;
  }
  if (design_.fileName != fileName || design_.screenNumber != screenNumber) {
    design_.fileName = fileName;
    design_.screenNumber = screenNumber;
    changed = true;
  }
  return changed;
}

void RecoveryKeeper::SafePoint(const Video& video, bool designShown, const std::string& fileName,
                               std::int16_t screenNumber) {
  // The design is taken even with no slot attached, so that Unsaved stays right without a recovery
  // file.
  if (designShown && TakeDesign(video, fileName, screenNumber)) changedSinceKept_ = true;
  if (slot_ == nullptr || saved_ == Saved::kNotStarted) return;
  if (!Unsaved()) {
    if (armed_ || fileWritten_) slot_->Forget();
    armed_ = pending_ = fileWritten_ = writeFailed_ = false;
    return;
  }
  if (!armed_ || changedSinceKept_) Keep();
  WriteIfDue();
}

// The design armed for the next write, a signal handler's included.
void RecoveryKeeper::Keep() {
  design_.keptAt = MillisecondsNow();
  slot_->Keep(design_, rowsToKeep_);
  rowsToKeep_.reset();
  changedSinceKept_ = false;
  armed_ = pending_ = true;
}

int RecoveryKeeper::MsUntilDue() const {
  if (!pending_) return -1;
  // Rounded up, so that a wait of this length does not end early: 699.6 ms left gives 700. An
  // overdue copy gives 0, as a negative number would read as none waiting.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(lastWrite_ + kInterval - clock_());
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

void RecoveryKeeper::WriteIfDue() {
  if (pending_ && MsUntilDue() == 0) WriteNow();
}

void RecoveryKeeper::WriteNow() {
  if (slot_ == nullptr || !armed_) return;
  // Set whatever the outcome, so a failing write also waits out the interval before its next try.
  lastWrite_ = clock_();
  writeFailed_ = slot_->Write() != dos::kOk;
  // A failed write is tried again when the next one is due.
  pending_ = writeFailed_;
  // Stays true when a later write fails, since the file from an earlier one may still have to be
  // removed.
  fileWritten_ = fileWritten_ || !writeFailed_;
}

void RecoveryKeeper::Discard() {
  if (slot_ != nullptr) slot_->Discard();
  saved_ = Saved::kNotStarted;
  armed_ = pending_ = fileWritten_ = false;
}

}  // namespace vorlay
