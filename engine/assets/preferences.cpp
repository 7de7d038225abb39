/*
 * Keeps settings in a map that the constructor fills from a JSON file. The getters read that map
 * alone. The typed setters meet in Set, which, like the two deletes, changes the map first and
 * then has Save write the whole of it back as one JSON object.
 */
#include "engine/assets/preferences.hpp"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/assets/files.hpp"
#include "engine/core/log.hpp"

namespace tb {

Preferences::Preferences(std::string file) : file_(std::move(file)) {
  const std::optional<std::string> text = ReadFile(file_);
  if (!text || Parse(*text)) return;
  // Parse stores entries as it goes, so a file that fails halfway has left some behind.
  values_.clear();
  const std::string aside = file_ + ".damaged";
  // Moving the file away keeps the next Save from overwriting it.
  std::rename(file_.c_str(), aside.c_str());
  Log::Error("The preferences are damaged and have been set aside as {}", aside);
}

bool Preferences::Parse(const std::string& text) {
  // With exceptions off, broken text gives a discarded value, which is not an object and so fails
  // below.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return false;
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else if (value.is_number_float()) {
      values_[key] = value.get<float>();
    } else if (value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>())) {
      values_[key] = value.get<int>();
    } else {
      return false;
    }
  }
  return true;
}

void Preferences::Save() const {
  if (file_.empty()) return;
  auto json = nlohmann::json::object();
  for (const auto& entry : values_)
    std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  // The replace handler swaps invalid UTF-8 for a replacement character, where the default would
  // throw.
  if (!WriteFileAtomically(file_,
                           json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n")) {
    Log::Error("The preferences cannot be written to {}", file_);
  }
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
  const auto entry = values_.find(key);
  const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return Get(key, std::string(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
  // JSON has no form for these, and one of them would cost the whole file.
  if (const float* number = std::get_if<float>(&value); number && !std::isfinite(*number)) return;
  // `value` is copied in, because the next line compares it with what was there. Setting an equal
  // value writes nothing, but int 1 over float 1 is a change.
  const auto [entry, added] = values_.try_emplace(std::string(key), value);
  if (added || std::exchange(entry->second, value) != value) Save();
}

void Preferences::DeleteKey(std::string_view key) {
  if (values_.erase(std::string(key)) > 0) Save();
}

void Preferences::DeleteAll() {
  values_.clear();
  Save();
}

}  // namespace tb
