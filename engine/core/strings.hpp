// Small text helpers. Numbers are read the same under every system locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tb {

std::string_view Trim(std::string_view text);
/// Every piece between any of the separators, empty ones too.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);
/// The pieces between runs of white space.
std::vector<std::string_view> Words(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// The line, from 1, on which the byte at `offset` stands.
int LineAt(std::string_view text, std::size_t offset);

/// The whole text, but for white space around it, as a finite number.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace tb
