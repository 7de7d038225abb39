/*
 * Trims, splits and searches text and reads numbers out of it. Trim, Split and Words return views
 * into the caller's text, so that text must outlive them, while ReplaceAll builds a new string.
 * The number readers go through ParseNumber, which trims first and gives nothing when characters
 * are left over.
 */
#include "engine/core/strings.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tb {
namespace {

constexpr std::string_view kSpace = " \t\r\n";

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes no leading plus: "+5" loses it and gives 5, while "+-5" keeps it and is
  // refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // Refuses "12px", which stops early, and the "inf" that std::from_chars would read into a float.
  if (error != std::errc() || end != text.end() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  for (std::size_t end; (end = text.find_first_of(separators)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words = Split(text, kSpace);
  std::erase(words, std::string_view());
  return words;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 for ever, so it leaves the text unchanged.
  for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos;
       text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

int LineAt(std::string_view text, std::size_t offset) {
  return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

}  // namespace tb
