// How a chest's cards of one quality are shared out among heroes.
#pragma once

#include <vector>

#include "common/game_enums.hpp"

namespace tb {

class Random;

/// Up to four stacks of roughly equal size that add up to `cards`, and no more of them than there are heroes.
/// Epic cards stay in one stack.
std::vector<int> CardStacksDeal(int cards, GameQuality quality, int heroes, Random& random);

}  // namespace tb
