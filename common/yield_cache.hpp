// The waits of the game's timed sequences: `co_await YieldCache::WaitForSeconds(0.2f)`.
#pragma once

#include "engine/scene/task.hpp"

namespace tb {

/// One wait for each length, made at its first use and shared by every task from then on.
class YieldCache {
 public:
  YieldCache() = delete;

  static const Wait WaitForEndOfFrame;
  static const Wait WaitForFixedUpdate;

  /// Game time: follows the time scale.
  static const Wait& WaitForSeconds(float seconds);
  static const Wait& WaitForSecondsRealTime(float seconds);
};

}  // namespace tb
