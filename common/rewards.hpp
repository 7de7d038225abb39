// What the player can be given, and the badge chests that hold it.
#pragma once

#include <utility>
#include <vector>

#include "common/game_enums.hpp"

namespace tb {

/// One reward: the unit of every grant and of every reward slot on screen.
struct RewardsParam {
  Rewards rewards = Rewards::Xp;
  int amount = 0;
  int heroId = -1;  ///< Who receives a card reward.

  bool operator==(const RewardsParam&) const = default;
};

/// A chest that opens once enough badges are collected.
struct BadgeChest {
  int badgeRequire = 0;
  std::vector<std::pair<Rewards, int>> rewardList;
};

using MissionChest = BadgeChest;
using StartChallengeChest = BadgeChest;

}  // namespace tb
