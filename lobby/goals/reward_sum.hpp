// Many rewards gathered for one reward panel, which has room for eight.
#pragma once

#include <algorithm>
#include <vector>

#include "common/rewards.hpp"

namespace tb {

/// Adds to the entry of the same kind and hero, or else appends one.
inline void RewardSumAdd(std::vector<RewardsParam>& sum, const RewardsParam& reward) {
  const auto same = std::ranges::find_if(sum, [&](const RewardsParam& entry) {
    return entry.rewards == reward.rewards && entry.heroId == reward.heroId;
  });
  if (same == sum.end()) {
    sum.push_back(reward);
  } else {
    same->amount += reward.amount;
  }
}

}  // namespace tb
