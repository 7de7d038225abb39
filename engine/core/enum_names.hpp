// Names of enumeration members. An enumeration numbered from 0 lists its names once, beside itself:
//
//   enum class Chest { Bronze, Silver, Gold };
//   constexpr auto EnumNames(Chest) { return Names("Bronze", "Silver", "Gold"); }
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tb {

template <class... T>
constexpr std::array<std::string_view, sizeof...(T)> Names(const T&... names) {
  return {names...};
}

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  EnumNames(e);
};

template <NamedEnum E>
inline constexpr auto kEnumNames = EnumNames(E{});

template <NamedEnum E>
inline constexpr int kEnumCount = static_cast<int>(kEnumNames<E>.size());

template <NamedEnum E>
constexpr int ToInt(E value) {
  return static_cast<int>(value);
}

/// Every member, in value order.
template <NamedEnum E>
constexpr std::array<E, kEnumCount<E>> EnumValues() {
  std::array<E, kEnumCount<E>> values{};
  for (int i = 0; i < kEnumCount<E>; ++i) values[i] = static_cast<E>(i);
  return values;
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromInt(long long number) {
  if (number < 0 || number >= kEnumCount<E>) return std::nullopt;
  return static_cast<E>(number);
}

/// Empty for a value that is no member.
template <NamedEnum E>
constexpr std::string_view NameOf(E value) {
  return EnumFromInt<E>(ToInt(value)) ? kEnumNames<E>[ToInt(value)] : std::string_view();
}

template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
  for (E value : EnumValues<E>()) {
    if (NameOf(value) == name) return value;
  }
  return std::nullopt;
}

}  // namespace tb
