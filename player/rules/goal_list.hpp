// What missions and start-challenge tasks have in common: rows that work toward a goal and pay badges for
// chests.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "common/rewards.hpp"

namespace tb {

template <class Container>
bool HasIndex(const Container& container, int index) {
  return index >= 0 && index < std::ssize(container);
}

template <class Status>
Status RowStatus(int gotReward, int progress, int goal) {
  if (gotReward == 1) return Status::Got;
  return progress < goal ? Status::Progress : Status::CanGet;
}

/// A goal of 0 is met from the start.
inline float GoalPercent(int progress, int goal) {
  return goal > 0 ? static_cast<float>(progress) / static_cast<float>(goal) * 100 : 100;
}

/// Orders rows by state, and within a state the furthest first. Equal rows stay put, so a redraw moves
/// nothing.
template <class Row, class StatusOf, class PercentOf>
void SortRows(std::vector<Row>& rows, StatusOf statusOf, PercentOf percentOf) {
  std::ranges::stable_sort(rows, {},
                           [&](const Row& row) { return std::pair(statusOf(row), -percentOf(row)); });
}

inline ChestStatus BadgeChestStatus(const std::vector<BadgeChest>& chests, int index, int badges,
                                    int claimed) {
  if (!HasIndex(chests, index)) return ChestStatus::CannotGet;
  if (index < claimed) return ChestStatus::Got;
  return badges < chests[index].badgeRequire ? ChestStatus::CannotGet : ChestStatus::CanGet;
}

/// Chests grow dearer along their row, so one waits exactly when the first unclaimed one does.
inline bool BadgeChestWaits(const std::vector<BadgeChest>& chests, int badges, int claimed) {
  return BadgeChestStatus(chests, claimed, badges, claimed) == ChestStatus::CanGet;
}

}  // namespace tb
