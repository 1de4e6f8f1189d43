// Steps as runs of changed cells.
#include "core/undo_history.h"

namespace vorlay {

namespace {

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
  beforeMoment_ = MomentOf(video, currentAttr);
  open_ = true;
}

void UndoHistory::Commit(const Video& video, std::uint8_t currentAttr) {
  if (!open_) return;
  open_ = false;
  const CellBytes& after = video.Bytes();
  std::vector<std::uint8_t> runs;
  for (int cell = 0; cell < kScreenBytes; cell += 2) {
    if (before_[cell] == after[cell] && before_[cell + 1] == after[cell + 1]) continue;
    int end = cell + 2;
    while (end < kScreenBytes && (before_[end] != after[end] || before_[end + 1] != after[end + 1])) end += 2;
    PutShort(runs, cell);
    PutShort(runs, end - cell);
    runs.insert(runs.end(), before_.begin() + cell, before_.begin() + end);
    runs.insert(runs.end(), after.begin() + cell, after.begin() + end);
    cell = end - 2;
  }
  if (runs.empty()) return;
  while (steps_.size() > done_) {
    bytes_ -= StepBytes(steps_.back());
    steps_.pop_back();
  }
  runs.shrink_to_fit();
  steps_.push_back({std::move(runs), beforeMoment_, MomentOf(video, currentAttr)});
  bytes_ += StepBytes(steps_.back());
  ++done_;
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
