// Bump allocation within the fixed heap.
#include "os/heap_budget.h"

namespace vorlay {

HeapBudget::HeapBudget(std::size_t bytes) : storage_(new unsigned char[bytes]), capacity_(bytes) {}

void* HeapBudget::Allocate(std::size_t bytes) {
  // Compared with the space left rather than added to top_, so a huge request cannot wrap round.
  if (bytes > LargestFreeBlock()) return nullptr;
  void* block = storage_.get() + top_;
  top_ += bytes;
  return block;
}

void HeapBudget::Release(std::size_t mark) {
  // Frees everything allocated after the mark at once.
  if (mark <= top_) top_ = mark;
}

}  // namespace vorlay
