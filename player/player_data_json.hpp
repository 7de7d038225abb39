// The player record as JSON text. This is a stored format: names, order and number forms must not change.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "player/player_data.hpp"

namespace tb {

/// Says why a text is no player record, and at which member.
class RecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Applies the text over a new player's record. Empty when the text is JSON null.
/// Throws `RecordError` for broken JSON, a wrong type, an unknown enumeration member or an unreadable date.
std::optional<PlayerData> PlayerDataFromJson(std::string_view text);

/// Takes either form of the record.
std::string ToJson(const PlayerRecord& record);
std::string ToJson(const std::vector<Mail>& mail);

}  // namespace tb
