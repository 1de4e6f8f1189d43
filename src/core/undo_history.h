// Undo and redo of whole commands. A step is found by comparing the screen as a command
// began with the screen as it ended, in the rows written meanwhile: the runs of cells that
// changed, each with its bytes before and after, and the cursor and current attribute on
// both sides. Nothing else is kept, so an undo puts back every cell and the cursor and
// never touches a file.
//
// Memory: steps are kept while their bytes stay within the budget, oldest dropped first.
// The largest step, a change of every cell, takes kLargestStepBytes, so the budget always
// holds at least kStepsKept of those; a typed word takes a few dozen bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "cells/video.h"

namespace vorlay {

class UndoHistory {
 public:
  // What a step puts back besides the cells.
  struct Moment {
    int cursorX = 1;
    int cursorY = 1;
    std::uint8_t currentAttr = 0;
  };

 private:
  struct Step {
    // Runs of changed cells: offset and length (2 bytes each, little-endian), the bytes
    // before, then the bytes after.
    std::vector<std::uint8_t> runs;
    Moment before;
    Moment after;
  };

 public:
  static constexpr std::size_t kRunHeaderBytes = 4;
  static constexpr std::size_t kLargestStepBytes = sizeof(Step) + kRunHeaderBytes + 2 * kScreenBytes;
  static constexpr std::size_t kBudgetBytes = 8 * 1024 * 1024;
  static constexpr std::size_t kStepsKept = 1000;
  static_assert(kBudgetBytes >= kStepsKept * kLargestStepBytes);

  explicit UndoHistory(std::size_t budgetBytes = kBudgetBytes) : budgetBytes_(budgetBytes) {}

  // The screen as a command begins.
  void Begin(const Video& video, std::uint8_t currentAttr);
  bool Open() const { return open_; }
  // The command has ended: when any cell changed it is a step, and what could be redone
  // is gone. A command that changed no cell leaves the history as it was.
  void Commit(const Video& video, std::uint8_t currentAttr);

  // False, changing nothing, when there is no step to undo or redo.
  bool Undo(Video& video, std::uint8_t& currentAttr);
  bool Redo(Video& video, std::uint8_t& currentAttr);

  std::size_t UndoSteps() const { return done_; }
  std::size_t RedoSteps() const { return steps_.size() - done_; }
  // What the kept steps take, counted as their runs plus the fixed part of each step.
  std::size_t Bytes() const { return bytes_; }

 private:
  static constexpr int kRowBytes = kScreenColumns * 2;

  static Moment MomentOf(const Video& video, std::uint8_t currentAttr);
  static void AppendRuns(const CellBytes& before, const CellBytes& after, int from, int to,
                         std::vector<std::uint8_t>& runs);
  static void Apply(const Step& step, bool forward, Video& video, std::uint8_t& currentAttr);
  static std::size_t StepBytes(const Step& step) { return sizeof(Step) + step.runs.capacity(); }

  std::size_t budgetBytes_;
  std::deque<Step> steps_;
  std::size_t done_ = 0;  // steps_[0, done_) can be undone, the rest redone
  std::size_t bytes_ = 0;
  bool open_ = false;
  CellBytes before_{};
  const Video* beforeVideo_ = nullptr;
  WriteMark beforeMark_ = 0;
  Moment beforeMoment_;
};

}  // namespace vorlay
