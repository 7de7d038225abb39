// The record's balances and counts, which never wrap around and never fall below zero.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tb {

/// Adds to a count, stopping at 0 and at `limit`.
constexpr void CounterAdd(int& count, int amount, int limit = std::numeric_limits<int>::max()) {
  const std::int64_t sum = std::int64_t{count} + amount;
  count = static_cast<int>(std::max<std::int64_t>(0, std::min<std::int64_t>(sum, limit)));
}

}  // namespace tb
