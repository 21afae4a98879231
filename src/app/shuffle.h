#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/random.h"

namespace app {

// A new list with the same elements in random order. Position i of the result
// takes the element at a uniformly drawn index among those still left, so
// every order is equally likely. The given list is left empty.
template <class T>
std::vector<T> shuffle(std::vector<T>& list, engine::Random& random) {
  std::vector<T> result;
  result.reserve(list.size());
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    const int index = random.range(1, static_cast<int>(list.size())) - 1;
    const auto picked = list.begin() + index;
    result.push_back(std::move(*picked));
    list.erase(picked);
  }
  list.clear();
  return result;
}

}  // namespace app
