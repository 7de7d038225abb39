/*
 * Reads the login reply without throwing on bad text: what does not parse as an object gives no
 * reply, and a field that is missing or misshapen stays empty for the caller to judge. Each value
 * is first turned into text, so a number and the same number in quotes read alike.
 */
#include "app/boot/login_reply.hpp"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/strings.hpp"

namespace tb {
namespace {

using Json = nlohmann::json;

/// Far more than a record needs. Writing a value out again takes stack for every level.
constexpr int kMaxDepth = 64;

std::string TextOf(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

std::optional<bool> ParseBool(std::string_view text) {
  // Only the reply's side is lowered, so `word` must be in lower case.
  const auto reads = [text = Trim(text)](std::string_view word) {
    return std::ranges::equal(text, word, [](unsigned char a, char b) { return std::tolower(a) == b; });
  };
  if (reads("true")) return true;
  if (reads("false")) return false;
  return std::nullopt;
}

}  // namespace

std::optional<LoginReply> LoginReply::Parse(std::string_view text) {
  int deepest = 0;
  const auto noteDepth = [&](int depth, Json::parse_event_t, Json&) {
    deepest = std::max(deepest, depth);
    return true;
  };
  const Json json = Json::parse(text, noteDepth, false);
  // Text that fails to parse gives a discarded value, which is no object either, so this test
  // covers it too.
  if (!json.is_object() || deepest > kMaxDepth) return std::nullopt;

  LoginReply reply;
  for (const auto& [key, value] : json.items()) {
    const std::string& valueText = reply.entries.emplace_back(key, TextOf(value)).second;
    if (key == "updateNeeded") {
      reply.updateNeeded = ParseBool(valueText);
    } else if (key == "obrin" && value.is_boolean()) {
      // Must be a real JSON boolean; the text "true" passes for updateNeeded but not here.
      reply.obrin = value.get<bool>();
    } else if (key == "utcTime") {
      if (const auto milliseconds = ParseInt64(valueText))
        reply.utcTime = FromUnixMilliseconds(*milliseconds);
    } else if (key == "playerData" && valueText != "{}") {
      reply.playerData = valueText;
    }
  }
  return reply;
}

}  // namespace tb
