// The order of a list's items as their indices, sorted by a comparison of two indices. Every
// sort of the program goes through the one std::sort here: each comparator of its own is
// a std::sort of its own, about a kilobyte gzipped in the page's module.
#pragma once

#include <cstddef>
#include <vector>

namespace vorlay {

// A comparison of two indices, its type erased so that all sorts share one instantiation.
struct IndexLess {
  bool (*less)(const void* context, std::size_t a, std::size_t b);
  const void* context;
  bool operator()(std::size_t a, std::size_t b) const { return less(context, a, b); }
};

// 0 to count - 1 sorted by `less` (not stable: a comparison that wants the list's order
// for equals compares the indices last).
std::vector<std::size_t> SortedIndices(std::size_t count, IndexLess less);

template <typename Less>
std::vector<std::size_t> SortedIndices(std::size_t count, const Less& less) {
  return SortedIndices(count, IndexLess{[](const void* context, std::size_t a, std::size_t b) {
                                          return (*static_cast<const Less*>(context))(a, b);
                                        },
                                        &less});
}

}  // namespace vorlay
