// The player's settings on this device: a small key/value file in the user folder.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace tb {

/// A key that is absent or holds another type reads as the fallback. Every change is on disk when its call
/// returns.
class Preferences {
 public:
  /// A damaged file is set aside and logged. With no file name the values live in memory only.
  explicit Preferences(std::string file);

  bool HasKey(std::string_view key) const { return values_.contains(key); }
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

 private:
  using Value = std::variant<int, float, std::string>;

  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, Value value);
  bool Parse(const std::string& text);
  void Save() const;

  std::string file_;
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace tb
