// Numbers as text, the same under every system locale.
#pragma once

#include <cstdint>
#include <string>

namespace tb {

/// The shortest text that reads back as the same number, with no exponent: "7.5", "20".
std::string PlainNumber(float number);
/// The same with at most that many decimals; halves go to the even digit.
std::string RoundedNumber(float number, int decimals);
/// -1500 as "-1,500".
std::string GroupThousands(std::int64_t number);

struct UnitExtensions {
  /// A large number in few characters: "9,999", "12.3K", "123K", "12.3M", "1,234M".
  static std::string KiloFormat(float number);
};

}  // namespace tb
