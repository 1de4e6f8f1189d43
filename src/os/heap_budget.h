// The fixed heap that holds the seven screen images: a bump allocator over one block,
// so the images lie back to back in slot order. Tests give it a smaller budget to
// reach the out-of-memory path.
#pragma once

#include <cstddef>
#include <memory>

namespace vorlay {

inline constexpr std::size_t kHeapBytes = 30000;

class HeapBudget {
 public:
  explicit HeapBudget(std::size_t bytes = kHeapBytes);

  std::size_t LargestFreeBlock() const { return capacity_ - top_; }
  std::size_t Mark() const { return top_; }
  // Returns nullptr when the block does not fit.
  void* Allocate(std::size_t bytes);
  void Release(std::size_t mark);

 private:
  std::unique_ptr<unsigned char[]> storage_;
  std::size_t capacity_;
  std::size_t top_ = 0;
};

}  // namespace vorlay
