// Drawing lots among a table's records. Too few candidates give what there is, and a line in the log.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"

namespace tb {

/// Draws `count` times without putting a candidate back. `what` names the pick in the log.
template <class T>
std::vector<T> PickDistinct(std::vector<T> candidates, int count, std::string_view what) {
  if (std::ssize(candidates) < count) {
    Log::Warning("{}: {} wanted, but there are only {} to draw from", what, count, candidates.size());
  }
  std::vector<T> picks;
  while (std::ssize(picks) < count && !candidates.empty()) {
    const auto drawn = candidates.begin() + Random::Rules().Range(0, static_cast<int>(candidates.size()));
    picks.push_back(*drawn);
    candidates.erase(drawn);
  }
  return picks;
}

/// Null when there is no candidate.
template <class T>
T* PickOne(const std::vector<T*>& candidates, std::string_view what) {
  const auto picks = PickDistinct(candidates, 1, what);
  return picks.empty() ? nullptr : picks.front();
}

}  // namespace tb
