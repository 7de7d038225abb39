#include "engine/core/random.hpp"

namespace tb {

// SplitMix64. The standard distributions differ from library to library, so the ranges are made here too.
std::uint64_t Random::Next() {
  std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return z ^ z >> 31;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max) { return Lerp(min, max, Value()); }

float Random::Value() {
  constexpr int kFloatBits = 24;
  return static_cast<float>(Next() >> (64 - kFloatBits)) / ((1 << kFloatBits) - 1);
}

Vec2 Random::InsideUnitCircle() {
  while (true) {
    const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

}  // namespace tb
