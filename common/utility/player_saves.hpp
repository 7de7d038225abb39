// Preferences in enciphered form: a record as JSON, under AES in CBC mode with a zero vector, in Base64.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.hpp"
#include "engine/core/log.hpp"

namespace tb {

/// Errors are logged and never thrown: an unreadable value reads as an absent one.
class PlayerSaves {
 public:
  // A plain value is stored as a record of one member.
  struct Int {
    int x;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Int, x)
  };
  struct Bool {
    bool b;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Bool, b)
  };
  struct String {
    std::string s;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(String, s)
  };
  struct Float {
    float f;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Float, f)
  };
  struct Char {
    std::uint16_t c;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Char, c)
  };
  struct Long {
    std::int64_t l;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Long, l)
  };

  /// Starts as the build's setting.
  static const std::string& Key() { return key; }
  /// Only a key of 16 or 32 characters is taken.
  static void Key(std::string_view value);

  static void EncryptInt(int value, std::string_view prefKey) { EncryptClass(Int{value}, prefKey); }
  static void EncryptBool(bool value, std::string_view prefKey) { EncryptClass(Bool{value}, prefKey); }
  static void EncryptString(const std::string& value, std::string_view prefKey) {
    EncryptClass(String{value}, prefKey);
  }
  static void EncryptFloat(float value, std::string_view prefKey) { EncryptClass(Float{value}, prefKey); }
  static void EncryptChar(char16_t value, std::string_view prefKey) { EncryptClass(Char{value}, prefKey); }
  static void EncryptLong(std::int64_t value, std::string_view prefKey) {
    EncryptClass(Long{value}, prefKey);
  }
  /// As ticks of 100 ns since the year 1.
  static void EncryptDateTime(DateTime value, std::string_view prefKey);

  static int DecryptInt(std::string_view prefKey, int fallback) { return Read(prefKey, Int{fallback}).x; }
  static bool DecryptBool(std::string_view prefKey, bool fallback) { return Read(prefKey, Bool{fallback}).b; }
  static std::string DecryptString(std::string_view prefKey, const std::string& fallback) {
    return Read(prefKey, String{fallback}).s;
  }
  static float DecryptFloat(std::string_view prefKey, float fallback) {
    return Read(prefKey, Float{fallback}).f;
  }
  static char16_t DecryptChar(std::string_view prefKey, char16_t fallback) {
    return Read(prefKey, Char{fallback}).c;
  }
  static std::int64_t DecryptLong(std::string_view prefKey, std::int64_t fallback) {
    return Read(prefKey, Long{fallback}).l;
  }
  static DateTime DecryptDateTime(std::string_view prefKey, DateTime fallback);

  /// T is any record with `to_json` and `from_json`.
  template <class T>
  static void EncryptClass(const T& record, std::string_view prefKey) {
    Guarded("PlayerSaves", [&] { Store(prefKey, nlohmann::json(record).dump()); });
  }
  template <class T>
  static std::optional<T> DecryptClass(std::string_view prefKey) {
    T record{};
    return DecryptClassOverwrite(record, prefKey) ? std::optional(record) : std::nullopt;
  }
  /// Members that the stored record lacks keep their values. False when nothing was read.
  template <class T>
  static bool DecryptClassOverwrite(T& record, std::string_view prefKey) {
    const std::string text = Fetch(prefKey);
    bool read = false;
    if (text.empty()) return read;
    Guarded("PlayerSaves", [&] {
      nlohmann::json members = record;
      members.update(nlohmann::json::parse(text));
      record = members.get<T>();
      read = true;
    });
    return read;
  }

  /// Both are empty after an error.
  static std::string EncryptText(std::string_view plainText);
  static std::string DecryptText(std::string_view cipherText);

  static bool HasPrefKey(std::string_view prefKey);
  static bool MigratePrefKey(std::string_view oldKey, std::string_view newKey, bool deleteOldKey);
  static void DeletePrefKey(std::string_view prefKey);
  /// The game's own settings too.
  static void DeleteAllPrefKeys();

 private:
  template <class T>
  static T Read(std::string_view prefKey, T record) {
    DecryptClassOverwrite(record, prefKey);
    return record;
  }
  static void Store(std::string_view prefKey, std::string_view json);
  static std::string Fetch(std::string_view prefKey);

  static std::string key;
};

}  // namespace tb
