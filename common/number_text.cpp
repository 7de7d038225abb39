/*
 * Writes numbers with std::to_chars and std::to_string, which ignore the locale for the types used
 * here. RoundedNumber and KiloFormat round first, then leave the digits to PlainNumber or
 * GroupThousands.
 */
#include "common/number_text.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace tb {
namespace {

constexpr double kThousand = 1e3;
constexpr double kMillion = 1e6;

std::string Whole(double number) { return GroupThousands(std::llround(number)); }

std::string AtMostOneDecimal(double number) {
  return PlainNumber(static_cast<float>(std::round(number * 10) / 10));
}

}  // namespace

std::string PlainNumber(float number) {
  std::array<char, 64> text;  // The longest float, written out, takes 48.
  const auto written = std::to_chars(text.begin(), text.end(), number, std::chars_format::fixed);
  return {text.begin(), written.ptr};
}

std::string RoundedNumber(float number, int decimals) {
  const double unit = std::pow(10.0, decimals);
  return PlainNumber(static_cast<float>(std::nearbyint(number * unit) / unit));
}

std::string GroupThousands(std::int64_t number) {
  std::string text = std::to_string(number);
  const int firstDigit = number < 0 ? 1 : 0;
  // Going from right to left keeps the remaining positions valid after each insertion. The sign is
  // no digit: for -150 the start is 1, not above firstDigit, so no comma follows the minus.
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
  return text;
}

std::string UnitExtensions::KiloFormat(float number) {
  // The largest limit is tested first. Millions begin at ten million, so 1234567 reads "1,235K",
  // while 12340000 reads "12.3M". Rounding comes after the choice of unit: 999999 becomes
  // "1,000K".
  if (number >= 100 * kMillion) return Whole(number / kMillion) + "M";
  if (number >= 10 * kMillion) return AtMostOneDecimal(number / kMillion) + "M";
  if (number >= 100 * kThousand) return Whole(number / kThousand) + "K";
  if (number >= 10 * kThousand) return AtMostOneDecimal(number / kThousand) + "K";
  return Whole(number);
}

}  // namespace tb
