/*
 * Splits a number of cards into stacks by drawing random sizes near an even share and leaving the
 * rest to the last stack.
 */
#include "lobby/shop/card_stacks.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/random.hpp"

namespace tb {
namespace {

/// There is a stack for each of these that the cards exceed.
constexpr std::array kStackThresholds{0, 10, 150, 300};
// Of an even share.
constexpr float kSmallestStack = 0.7f, kLargestStack = 1.3f;

}  // namespace

std::vector<int> CardStacksDeal(int cards, GameQuality quality, int heroes, Random& random) {
  const auto byAmount = std::ranges::count_if(kStackThresholds, [&](int least) { return cards > least; });
  const int count =
      std::min(static_cast<int>(byAmount), quality == GameQuality::Epic ? std::min(heroes, 1) : heroes);
  // No cards or no heroes end here, before the division by count.
  if (count == 0) return {};

  const auto share = static_cast<float>(cards / count);
  const auto low = static_cast<int>(std::nearbyint(share * kSmallestStack));
  const auto high = static_cast<int>(std::ceil(share * kLargestStack));
  std::vector<int> stacks;
  while (std::ssize(stacks) < count - 1) {
    stacks.push_back(random.Range(low, high + 1));
    cards -= stacks.back();
  }
  // The remainder keeps the sum exact, but may leave the drawn range: 220 cards in three stacks
  // have a share of 73 and draws from 51 to 95, and two draws of 51 leave 118.
  stacks.push_back(cards);
  return stacks;
}

}  // namespace tb
