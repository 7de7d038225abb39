/*
 * Draws weighted choices from one shared generator, and packs large scores into 32 bits as a
 * decimal exponent above a mantissa. Packing and unpacking must use the same byte count, since it
 * decides where the two parts meet.
 */
#include "common/utility/number_utility.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

namespace tb {
namespace {

struct Packing {
  int digits, mantissaBits, largestExponent;
};

// The mantissa bits hold the digits: 9999 fits in 16 bits and 9,999,999 in 24.
constexpr Packing PackingOf(ExponentialByteCount byteCount) {
  return byteCount == ExponentialByteCount::DoubleByte ? Packing{4, 16, 65535} : Packing{7, 24, 127};
}

}  // namespace

Random NumberUtility::rand{std::random_device()()};

float NumberUtility::Draw() {
  // A float holds every integer up to 2^24 exactly, so the division does not round.
  constexpr int kSteps = 1 << 24;
  return static_cast<float>(rand.Range(0, kSteps)) / kSteps;
}

std::vector<float> NumberUtility::GetProbabilityArray(std::vector<float> weights) {
  const float sum = std::accumulate(weights.begin(), weights.end(), 0.f);
  for (float& weight : weights) weight /= sum;
  return weights;
}

int NumberUtility::ThrowDice(const std::vector<float>& weights) {
  const std::vector<float> chances = GetProbabilityArray(weights);
  float rest = Draw();
  for (int i = 0; i < std::ssize(chances); ++i) {
    // Weights 1 and 3 become 0.25 and 0.75; a draw of 0.5 leaves 0.25, then -0.5, and gives index
    // 1.
    rest -= chances[i];
    if (rest <= 0) return i;
  }
  // Rounding can leave a small rest, which goes to the last index. No weights give -1.
  return static_cast<int>(chances.size()) - 1;
}

float NumberUtility::GetNormalizedExp(std::int64_t current, std::int64_t floor, std::int64_t ceil) {
  return static_cast<float>(current - floor) / static_cast<float>(ceil - floor);
}

std::int32_t NumberUtility::ConvertLocalScoreToLeaderboardScore(double value,
                                                                ExponentialByteCount byteCount) {
  // Written as a negation so that NaN is caught too.
  if (!(value > 0) || std::isinf(value)) return 0;
  const Packing packing = PackingOf(byteCount);
  // For 123456 with four digits the exponent is 5 - 3 = 2 and the mantissa 1234, which unpacks to
  // 123400. Smaller values keep exponent 0 and lose just their fraction.
  const int exponent = std::max(0, static_cast<int>(std::floor(std::log10(value))) - (packing.digits - 1));
  const auto mantissa = static_cast<std::int32_t>(value / std::pow(10.0, exponent));
  return std::min(exponent, packing.largestExponent) << packing.mantissaBits | mantissa;
}

double NumberUtility::ConvertLeaderboardScoreToLocalScore(std::int32_t packed,
                                                          ExponentialByteCount byteCount) {
  const int bits = PackingOf(byteCount).mantissaBits;
  return std::pow(10.0, packed >> bits) * (packed & ((1 << bits) - 1));
}

}  // namespace tb
