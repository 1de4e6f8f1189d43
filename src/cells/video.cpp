// Bounds-checked cell buffer and its block copies; see video.h for the rules at its edges.
#include "cells/video.h"

#include <algorithm>
#include <cstring>

namespace vorlay {

void CopyCellBytes(const CellBytes& source, int from, CellBytes& dest, int to, int count) {
  if (count <= 0) return;
  if (InsideScreen(from) && InsideScreen(to) && count <= kScreenBytes - std::max(from, to)) {
    std::memmove(dest.data() + to, source.data() + from, static_cast<std::size_t>(count));
    return;
  }
  // A block that strays off either buffer: only the bytes that land inside dest, one by one.
  // Walking backwards when dest lies after source within one buffer keeps overlaps intact.
  const int first = std::max(0, -to);
  const int last = std::min(count, kScreenBytes - to);  // one past
  auto copyOne = [&](int i) {
    dest[to + i] = InsideScreen(from + i) ? source[from + i] : OutsideByte(from + i);
  };
  if (&source == &dest && to > from) {
    for (int i = last - 1; i >= first; --i) copyOne(i);
  } else {
    for (int i = first; i < last; ++i) copyOne(i);
  }
}

void FillCellWords(CellBytes& dest, int offset, std::uint16_t cell, int count) {
  const auto ch = static_cast<std::uint8_t>(cell & 0xFF);
  const auto attr = static_cast<std::uint8_t>(cell >> 8);
  // Start at the first cell that reaches into the buffer and stop at its end.
  for (int i = offset < 0 ? -offset / 2 : 0; i < count && offset + 2 * i < kScreenBytes; ++i) {
    const int at = offset + 2 * i;
    if (at >= 0) dest[at] = ch;
    if (at + 1 < kScreenBytes) dest[at + 1] = attr;
  }
}

void Video::Touch(int offset, int count) {
  const int first = std::max(offset, 0);
  const int last = std::min(offset + count, kScreenBytes) - 1;
  if (first <= last) Wrote(first / kBytesPerRow, last / kBytesPerRow);
}

WriteMark Video::Mark() const {
  if (sinceMarks_[static_cast<std::size_t>(newestMark_)].mark != writes_) {
    newestMark_ = (newestMark_ + 1) % kMarksKept;
    sinceMarks_[static_cast<std::size_t>(newestMark_)] = {writes_, 0};
  }
  return writes_;
}

std::uint32_t Video::RowsWrittenSince(WriteMark mark) const {
  if (mark == writes_) return 0;
  for (const SinceMark& since : sinceMarks_) {
    if (since.mark == mark) return since.rows;
  }
  std::uint32_t rows = 0;
  for (int row = 0; row < kScreenRows; ++row) {
    rows |= static_cast<std::uint32_t>(rowVersions_[static_cast<std::size_t>(row)] > mark) << row;
  }
  return rows;
}

Video::Video(int startupTextMode) : startupTextMode_(startupTextMode) { Clear(); }

void Video::SetCursor(int x, int y) {
  cursorX_ = x;
  cursorY_ = y;
}

void Video::Clear() {
  FillCells(0, static_cast<std::uint16_t>(kBlank | (kConsoleAttr << 8)), kScreenColumns * kScreenRows);
  SetCursor(1, 1);
}

}  // namespace vorlay
