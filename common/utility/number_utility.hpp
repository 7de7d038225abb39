// Dice, packed scores, and arrays of rows.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/random.hpp"

namespace tb {

/// How much of a packed score its decimal exponent takes.
enum class ExponentialByteCount { SingleByte, DoubleByte };

/// Makes an element, from nothing or from another.
template <class T, class... From>
using DefaultAction = std::type_identity_t<std::function<T(From...)>>;

struct NumberUtility {
  template <class T>
  using Rows = std::vector<std::vector<T>>;

  /// Seeded by the system.
  static Random rand;

  static float GetProbabilityInDice(const std::vector<float>& weights, int index) {
    return GetProbabilityArray(weights).at(index);
  }
  static std::vector<float> GetProbabilityArray(std::vector<float> weights);
  /// An index, the likelier the greater its weight.
  static int ThrowDice(const std::vector<float>& weights);
  static bool ThrowDice(float ratio) { return ratio >= Draw(); }
  /// Throws std::out_of_range for an empty list.
  template <class T>
  static const T& PickRandom(const std::vector<T>& list) {
    return list.at(rand.Range(0, static_cast<int>(list.size())));
  }

  static float GetNormalizedExp(std::int64_t current, std::int64_t floor, std::int64_t ceil);
  static int GetStageIndex(int /*difficulty*/, int stageLevel, int stageNo) {
    return stageNo + stageLevel * 10 - 11;
  }
  template <class T>
  requires std::is_arithmetic_v<T>
  static bool IsZeroValue(T value) { return value == T{}; }
  static bool IsZeroValue(std::optional<std::string_view> text) { return !text || text->empty(); }

  /// Keeps the leading digits of a large score and their exponent. A score that is not above 0 packs as 0.
  static std::int32_t ConvertLocalScoreToLeaderboardScore(double value, ExponentialByteCount byteCount);
  static double ConvertLeaderboardScoreToLocalScore(std::int32_t packed, ExponentialByteCount byteCount);

  /// A number, truncated, to the member of an enumeration; and back.
  template <class E, class Number>
  requires std::is_enum_v<E> && std::is_arithmetic_v<Number>
  static E Cast(Number number) { return static_cast<E>(static_cast<int>(number)); }
  template <class E>
  requires std::is_enum_v<E>
  static int Cast(E member) { return static_cast<int>(member); }

  template <class T>
  static Rows<T> MakeArray(std::size_t dim1, std::size_t dim2, const DefaultAction<T>& maker = {}) {
    if (!maker) return ResizeArray<T>({}, dim1, dim2);
    return ResizeArray<T>({}, dim1, dim2, [&](T) { return maker(); });
  }

  /// New rows get `length2` entries. `maker` remakes the first `length2` of every row.
  template <class T>
  static Rows<T> ResizeArray(Rows<T> rows, std::size_t length1, std::size_t length2,
                             const DefaultAction<T, T>& maker = {}) {
    rows.resize(length1, std::vector<T>(length2));
    if (!maker) return rows;
    for (std::vector<T>& row : rows) Remake(row, length2, maker);
    return rows;
  }

  /// Grows it to at least the shape of `reference`.
  template <class T, class U>
  static Rows<T> ResizeArrayWithRef(Rows<T> rows, const Rows<U>& reference,
                                    const DefaultAction<T, T>& maker = {}) {
    constexpr std::size_t kNewRowLength = 4;
    if (rows.size() < reference.size())
      rows = ResizeArray(std::move(rows), reference.size(), kNewRowLength, maker);
    for (std::size_t i = 0; i < reference.size(); ++i) {
      if (rows[i].size() < reference[i].size()) Remake(rows[i], reference[i].size(), maker);
    }
    return rows;
  }

 private:
  /// From 0 up to but not including 1.
  static float Draw();

  template <class T>
  static void Remake(std::vector<T>& row, std::size_t length, const DefaultAction<T, T>& maker) {
    if (row.size() < length) row.resize(length);
    for (std::size_t i = 0; maker && i < length; ++i) row[i] = maker(row[i]);
  }
};

}  // namespace tb
