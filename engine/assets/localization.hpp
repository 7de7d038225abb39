// The game's texts in each language, from data/strings/<code>.json.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/signal.hpp"

namespace tb {

class ShippedFiles;

class Localization {
 public:
  /// A language is an index into this list.
  static constexpr std::array<std::string_view, 4> kCodes = {"zh", "en", "ja", "ko"};
  static constexpr int kEnglish = 1;
  using Table = std::map<std::string, std::string, std::less<>>;

  /// Starts in the system's language, else in English. A broken file is logged with its line and left empty.
  Localization(const ShippedFiles& files, std::string_view systemLanguage);

  int language() const { return language_; }
  std::string_view languageCode() const { return kCodes[language_]; }
  /// An index outside the list changes nothing.
  void SetLanguage(int language);

  /// The text in the selected language, or null.
  const std::string* Find(std::string_view key) const;
  /// The same, but a missing text is empty and counts as a problem.
  std::string Get(std::string_view key) const;

  const Table& table(int language) const { return tables_.at(language); }
  void AddEntry(int language, std::string key, std::string text);

  Signal<> changed;

 private:
  std::array<Table, kCodes.size()> tables_;
  int language_ = kEnglish;
};

}  // namespace tb
