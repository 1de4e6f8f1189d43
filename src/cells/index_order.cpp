/*
 * Numbers the items from 0 and sorts those numbers by less, which must be a strict weak ordering.
 */
#include "cells/index_order.h"

#include <algorithm>
#include <numeric>

namespace vorlay {

std::vector<std::size_t> SortedIndices(std::size_t count, IndexLess less) {
  std::vector<std::size_t> order(count);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(), less);
  return order;
}

}  // namespace vorlay
