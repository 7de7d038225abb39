/*
 * Turns the player record into JSON text and back. Writing recurses through `Write`, which picks
 * the JSON form from the static type; reading recurses through the `Into` overloads of `Reader`,
 * which check each JSON type before taking the value. The text is laid over a default-constructed
 * `PlayerData`, so what it omits keeps its default. The first mismatch throws a `RecordError` that
 * names the path, and no half-read record gets out.
 */
#include "player/player_data_json.hpp"

#include <fmt/core.h>

#include <concepts>
#include <limits>
#include <nlohmann/json.hpp>

namespace tb {
namespace {

using Json = nlohmann::ordered_json;

// The members of each kind of object, in the order they are written. Reading and writing both walk these.

template <class T, class Object>
concept Is = std::same_as<std::remove_const_t<T>, Object>;

// `Is` ignores const, so one overload serves a const object in `Write` and a mutable one in
// `Reader`.
void EachMember(Is<HeroValues> auto& hero, auto visit) {
  visit("Level", hero.Level);
  visit("Card", hero.Card);
}

void EachMember(Is<MissionValues> auto& mission, auto visit) {
  visit("Mission", mission.Mission);
  visit("Progress", mission.Progress);
  visit("Refresh", mission.Refresh);
  visit("GotReward", mission.GotReward);
  visit("RefreshTime", mission.RefreshTime);
}

void EachMember(Is<StartChallengeValues> auto& task, auto visit) {
  visit("StartChallenge", task.StartChallenge);
  visit("Progress", task.Progress);
  visit("GotReward", task.GotReward);
  visit("Condition", task.Condition);
}

void EachMember(Is<Mail> auto& mail, auto visit) {
  visit("mailType", mail.mailType);
  visit("deleteTime", mail.deleteTime);
  visit("rewardGot", mail.rewardGot);
}

// A member missing from this list is neither saved nor loaded, and nothing reports it.
void EachMember(Is<PlayerRecord> auto& record, auto visit) {
  visit("version", record.version);
  visit("stage", record.stage);
  visit("goods", record.goods);
  visit("hero", record.hero);
  visit("heroSlot", record.heroSlot);
  visit("stageCurrent", record.stageCurrent);
  visit("highestRecord", record.highestRecord);
  visit("chestLevelExp", record.chestLevelExp);
  visit("waveChest", record.waveChest);
  visit("tutorialDone", record.tutorialDone);
  visit("tutorialDoneMenu", record.tutorialDoneMenu);
  visit("mission", record.mission);
  visit("missionBadge", record.missionBadge);
  visit("missionReward", record.missionReward);
  visit("startChallenge", record.startChallenge);
  visit("startChallengeBadge", record.startChallengeBadge);
  visit("startChallengeReward", record.startChallengeReward);
  visit("passBadge", record.passBadge);
  visit("passRewardFree", record.passRewardFree);
  visit("passRewardPremium", record.passRewardPremium);
  visit("mail", record.mail);
  visit("rouletteRemain", record.rouletteRemain);
  visit("shopGem", record.shopGem);
  visit("shopGold", record.shopGold);
  visit("rouletteTime", record.rouletteTime);
  visit("energyLastTime", record.energyLastTime);
  visit("playerStartTime", record.playerStartTime);
  visit("utcOffset", record.utcOffset);
  visit("playerLastSaveTime", record.playerLastSaveTime);
  visit("startChallengeStartTime", record.startChallengeStartTime);
  visit("debugTotalSeconds", record.debugTotalSeconds);
}

template <class T>
concept Map = requires {
  typename T::mapped_type;
};
// A `std::string` has a `value_type` too, but is no vector and so does not match.
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
Json Write(const T& value) {
  if constexpr (std::is_integral_v<T> || std::same_as<T, std::string>) {
    return value;
  } else if constexpr (std::is_enum_v<T>) {
    return ToInt(value);
  } else if constexpr (std::same_as<T, RecordTime>) {
    // The trailing Z carries `isFromDeviceClock`; reading recovers the flag from that letter
    // alone.
    return ToIsoText(value) + (value.isFromDeviceClock ? "Z" : "");
  } else if constexpr (List<T>) {
    Json array = Json::array();
    for (const auto& item : value) array.push_back(Write(item));
    return array;
  } else if constexpr (Map<T>) {
    Json object = Json::object();
    // Enumerations are written as numbers when they are values, but by name when they are keys.
    for (const auto& [key, item] : value) object[std::string(NameOf(key))] = Write(item);
    return object;
  } else {
    Json object = Json::object();
    EachMember(value, [&](const char* name, const auto& member) { object[name] = Write(member); });
    return object;
  }
}

/// One value of the text being read, which knows where in the record it stands.
class Reader {
 public:
  Reader(const nlohmann::json& json, std::string path) : json_(json), path_(std::move(path)) {}

  void Into(int& number) const {
    Require(json_.is_number_integer(), "is no whole number");
    // A double holds the whole int range exactly, so the check comes before any narrowing:
    // 2147483647 passes, 2147483648 is refused. A number written as 5.0 already failed above.
    const double wide = json_.get<double>();
    Require(wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max(),
            "is too large");
    number = json_.get<int>();
  }

  void Into(bool& flag) const {
    Require(json_.is_boolean(), "is neither true nor false");
    flag = json_.get<bool>();
  }

  void Into(std::string& text) const {
    Require(json_.is_string(), "is no text");
    text = json_.get<std::string>();
  }

  void Into(RecordTime& time) const {
    const auto text = As<std::string>();
    const std::optional<DateTime> parsed = ParseDateTime(text);
    Require(parsed.has_value(), "is no date");
    time = {*parsed, text.ends_with('Z')};
  }

  /// An unknown hero costs the player their deck, which loading replaces, and not their whole record.
  void Into(Hero& hero) const { hero = static_cast<Hero>(As<int>()); }

  // `Into(Hero&)` is no template and wins over this one, so only other enumerations are checked
  // for unknown numbers.
  template <NamedEnum E>
  void Into(E& member) const {
    const std::optional<E> known = EnumFromInt<E>(As<int>());
    Require(known.has_value(), "is an unknown kind");
    member = *known;
  }

  template <class Item>
  void Into(std::vector<Item>& list) const {
    Require(json_.is_array(), "is no list");
    // Unlike a map, a list is replaced as a whole: defaults do not mix with the items read.
    list.clear();
    for (const auto& item : json_) {
      // The size before the push is the index of the item, so the third one reports as `[2]`.
      list.push_back(Reader(item, fmt::format("{}[{}]", path_, list.size())).As<Item>());
    }
  }

  /// Keys that the text leaves out keep their values.
  template <class Key, class Item>
  void Into(std::map<Key, Item>& map) const {
    Require(json_.is_object(), "is no object");
    for (const auto& entry : json_.items()) {
      // Built before the key is checked, so that an unknown key is reported with its full path.
      const Reader item = Member(entry.key());
      const std::optional<Key> key = ParseEnum<Key>(entry.key());
      item.Require(key.has_value(), "is an unknown key");
      // The entry is read into a fresh `Item`. Members it leaves out get that type's defaults, not
      // the values the map held under this key.
      map[*key] = item.As<Item>();
    }
  }

  /// So do members; and members that the record does not have are passed over.
  template <class Object>
  void Into(Object& object) const {
    Require(json_.is_object(), "is no object");
    EachMember(object, [&](const char* name, auto& member) {
      // Only an absent member is skipped. One that is present as null goes on to `Into` and fails
      // its type check. Nested objects are filled in place and keep what they held.
      if (json_.contains(name)) Member(name).Into(member);
    });
  }

 private:
  template <class T>
  T As() const {
    T value{};
    Into(value);
    return value;
  }

  // `at` throws the library's own exception for a missing name, so callers pass only names known
  // to exist.
  Reader Member(const std::string& name) const { return {json_.at(name), path_ + "." + name}; }

  // `otherwise` completes a sentence that starts with the path, as in "playerData.stage is no
  // whole number".
  void Require(bool holds, std::string_view otherwise) const {
    if (!holds) throw RecordError(fmt::format("{} {}", path_, otherwise));
  }

  // Refers into the parsed document, which must outlive the reader.
  const nlohmann::json& json_;
  std::string path_;
};

nlohmann::json Parse(std::string_view text) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    // Rethrown as `RecordError`, so that callers handle broken syntax and wrong content alike.
    throw RecordError(fmt::format("playerData is no JSON: {}", error.what()));
  }
}

}  // namespace

std::optional<PlayerData> PlayerDataFromJson(std::string_view text) {
  const nlohmann::json json = Parse(text);
  if (json.is_null()) return std::nullopt;
  PlayerData record;
  // The cast is needed because `EachMember` accepts exactly `PlayerRecord`, not a type derived
  // from it. Whatever `PlayerData` adds stays at its default.
  Reader(json, "playerData").Into(static_cast<PlayerRecord&>(record));
  return record;
}

std::string ToJson(const PlayerRecord& record) { return Write(record).dump(); }
// Gives a bare array, without the enclosing record object.
std::string ToJson(const std::vector<Mail>& mail) { return Write(mail).dump(); }

}  // namespace tb
