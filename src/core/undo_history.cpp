// Steps as runs of changed cells.
#include "core/undo_history.h"

#include <bit>

namespace vorlay {

namespace {

// Turns a command that changed cells into a step that can be played backwards or forwards. Begin
// copies the screen, cursor and attribute; Commit compares that copy with the screen as it now
// stands and packs the differences into a step; Undo and Redo move done_ along steps_ and let
// Apply write one side back. Each Commit needs its own Begin, and without one it does nothing.
void PutShort(std::vector<std::uint8_t>& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

int GetShort(const std::uint8_t* at) { return at[0] | (at[1] << 8); }

}  // namespace

UndoHistory::Moment UndoHistory::MomentOf(const Video& video, std::uint8_t currentAttr) {
  return {video.CursorX(), video.CursorY(), currentAttr};
}

void UndoHistory::Begin(const Video& video, std::uint8_t currentAttr) {
  before_ = video.Bytes();
  beforeVideo_ = &video;
  beforeMark_ = video.Mark();
  beforeMoment_ = MomentOf(video, currentAttr);
  open_ = true;
}

// The runs of cells that differ between before and after within bytes [from, to).
void UndoHistory::AppendRuns(const CellBytes& before, const CellBytes& after, int from, int to,
                             std::vector<std::uint8_t>& runs) {
  // A cell is two bytes and counts as changed when either differs. Two changed neighbours at bytes
  // 10 to 13 become one run of offset 10 and length 4, which takes 12 bytes with its header and
  // both sides.
  for (int cell = from; cell < to; cell += 2) {
    if (before[cell] == after[cell] && before[cell + 1] == after[cell + 1]) continue;
    int end = cell + 2;
    while (end < to && (before[end] != after[end] || before[end + 1] != after[end + 1])) end += 2;
    PutShort(runs, cell);
    PutShort(runs, end - cell);
    runs.insert(runs.end(), before.begin() + cell, before.begin() + end);
    runs.insert(runs.end(), after.begin() + cell, after.begin() + end);
    cell = end - 2;
  }
}

void UndoHistory::Commit(const Video& video, std::uint8_t currentAttr) {
  if (!open_) return;
  open_ = false;
  // Only rows written since the command began can differ; a run may go on into the next
  // row when that was written too.
  std::uint32_t written = &video == beforeVideo_ ? video.RowsWrittenSince(beforeMark_) : (1U << kScreenRows) - 1;
  std::vector<std::uint8_t> runs;
  while (written != 0) {
    const int first = std::countr_zero(written);
    // Rows written side by side are compared as one stretch: with rows 2, 3, 4 and 7 written,
    // first is 2 and end is 5, and row 7 is left for the next round.
    const int end = first + std::countr_one(written >> first);
    AppendRuns(before_, video.Bytes(), first * kRowBytes, end * kRowBytes, runs);
    written &= ~0U << end;  // end is at most 25
  }
  if (runs.empty()) return;
  while (steps_.size() > done_) {
    bytes_ -= StepBytes(steps_.back());
    steps_.pop_back();
  }
  // StepBytes counts capacity, so spare room would be charged to the budget.
  runs.shrink_to_fit();
  steps_.push_back({std::move(runs), beforeMoment_, MomentOf(video, currentAttr)});
  bytes_ += StepBytes(steps_.back());
  ++done_;
  // The newest step stays even when it alone exceeds the budget. Dropping the front moves the
  // later steps down one index, so done_ follows.
  while (bytes_ > budgetBytes_ && steps_.size() > 1) {
    bytes_ -= StepBytes(steps_.front());
    steps_.pop_front();
    --done_;
  }
}

void UndoHistory::Apply(const Step& step, bool forward, Video& video, std::uint8_t& currentAttr) {
  const std::uint8_t* at = step.runs.data();
  const std::uint8_t* const end = at + step.runs.size();
  while (at < end) {
    const int offset = GetShort(at);
    const int length = GetShort(at + 2);
    const std::uint8_t* bytes = at + kRunHeaderBytes + (forward ? length : 0);
    for (int i = 0; i < length; ++i) video.WriteByte(offset + i, bytes[i]);
    at += kRunHeaderBytes + 2 * static_cast<std::size_t>(length);
  }
  const Moment& moment = forward ? step.after : step.before;
  video.SetCursor(moment.cursorX, moment.cursorY);
  currentAttr = moment.currentAttr;
}

bool UndoHistory::Undo(Video& video, std::uint8_t& currentAttr) {
  if (done_ == 0) return false;
  // Lowered first, because done_ is one past the last step done: with three done, steps_[2] is
  // undone, and Redo would apply that same entry before raising done_.
  --done_;
  Apply(steps_[done_], false, video, currentAttr);
  return true;
}

bool UndoHistory::Redo(Video& video, std::uint8_t& currentAttr) {
  if (done_ == steps_.size()) return false;
  Apply(steps_[done_], true, video, currentAttr);
  ++done_;
  return true;
}

}  // namespace vorlay
