#include "common/yield_cache.hpp"

#include <unordered_map>

namespace tb {

const Wait YieldCache::WaitForEndOfFrame = Wait::EndOfFrame();
// Every frame is one fixed step, and fixed steps stand still with the game's time.
const Wait YieldCache::WaitForFixedUpdate = Wait::Seconds(0);

const Wait& YieldCache::WaitForSeconds(float seconds) {
  static std::unordered_map<float, Wait> _timeInterval;
  return _timeInterval.try_emplace(seconds, Wait::Seconds(seconds)).first->second;
}

const Wait& YieldCache::WaitForSecondsRealTime(float seconds) {
  static std::unordered_map<float, Wait> _timeIntervalReal;
  return _timeIntervalReal.try_emplace(seconds, Wait::RealSeconds(seconds)).first->second;
}

}  // namespace tb
