// The fixed heap: images fit back to back until the budget runs out, and releasing to
// a mark gives everything after it back at once.
#include "os/heap_budget.h"

#include <gtest/gtest.h>

namespace vorlay::test {
namespace {

constexpr std::size_t kImage = 4000;

TEST(HeapBudget, ImagesFitBackToBackUntilTheBudgetRunsOut) {
  struct Case {
    std::size_t budget;
    int imagesThatFit;
  };
  for (const Case& c : {Case{30000, 7}, Case{28000, 7}, Case{27999, 6}, Case{3999, 0}, Case{0, 0}}) {
    HeapBudget heap(c.budget);
    EXPECT_EQ(heap.LargestFreeBlock(), c.budget);
    auto* first = static_cast<unsigned char*>(heap.Allocate(kImage));
    int fitted = first != nullptr ? 1 : 0;
    while (fitted > 0) {
      auto* next = static_cast<unsigned char*>(heap.Allocate(kImage));
      if (next == nullptr) break;
      EXPECT_EQ(next, first + fitted * kImage) << "image " << fitted << " of budget " << c.budget;
      ++fitted;
    }
    EXPECT_EQ(fitted, c.imagesThatFit) << "budget " << c.budget;
    EXPECT_EQ(heap.LargestFreeBlock(), c.budget - static_cast<std::size_t>(fitted) * kImage);
  }
}

TEST(HeapBudget, ReleaseReturnsTheHeapToItsMark) {
  HeapBudget heap;
  heap.Allocate(100);
  const std::size_t mark = heap.Mark();
  void* first = heap.Allocate(kImage);
  heap.Allocate(kImage);
  heap.Release(mark);
  EXPECT_EQ(heap.Mark(), mark);
  EXPECT_EQ(heap.LargestFreeBlock(), kHeapBytes - 100);
  EXPECT_EQ(heap.Allocate(kImage), first) << "the space after the mark is used again";
  heap.Release(kHeapBytes);  // a mark above the top gives nothing back
  EXPECT_EQ(heap.Mark(), mark + kImage);
}

}  // namespace
}  // namespace vorlay::test
