/*
 * Loads one table of texts per language and looks keys up in the current one. The constructor
 * picks the language from the system's setting, SetLanguage switches it and tells listeners, and
 * AddEntry adds texts at run time.
 */
#include "engine/assets/localization.hpp"

#include <nlohmann/json.hpp>

#include "engine/assets/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"

namespace tb {
namespace {

Localization::Table ReadTable(const ShippedFiles& files, const std::string& file) {
  const std::optional<std::string> text = files.Read(file);
  if (!text) throw AssetError(file, 0, "cannot be read");
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(*text);
  } catch (const nlohmann::json::parse_error& error) {
    throw AssetError(file, LineAt(*text, error.byte), error.what());
  }
  if (!json.is_object()) throw AssetError(file, 1, "expected a map of keys to texts");

  Localization::Table table;
  for (const auto& [key, value] : json.items()) {
    // The line reported is that of the first place where the quoted key occurs in the file.
    if (!value.is_string())
      throw AssetError(file, LineAt(*text, text->find('"' + key + '"')), key + " is no text");
    table.emplace(key, value.get<std::string>());
  }
  return table;
}

}  // namespace

Localization::Localization(const ShippedFiles& files, std::string_view systemLanguage) {
  // "de_DE.UTF-8" is cut at the first separator, giving "de".
  const std::string_view systemCode = Split(systemLanguage, "_-.").front();
  for (std::size_t i = 0; i < kCodes.size(); ++i) {
    if (kCodes[i] == systemCode) language_ = static_cast<int>(i);
    // ReadTable returns only a finished table, so a file that throws leaves its table untouched.
    Guarded("Strings", [&] { tables_[i] = ReadTable(files, fmt::format("strings/{}.json", kCodes[i])); });
  }
}

void Localization::SetLanguage(int language) {
  if (language < 0 || language >= std::ssize(kCodes) || language == language_) return;
  // Changed before the signal, so that listeners already read the new language.
  language_ = language;
  changed.Emit();
}

const std::string* Localization::Find(std::string_view key) const {
  const auto entry = tables_[language_].find(key);
  return entry == tables_[language_].end() ? nullptr : &entry->second;
}

// A missing key is reported and gives an empty text; other languages are not tried.
std::string Localization::Get(std::string_view key) const {
  if (const std::string* text = Find(key)) return *text;
  Problems::Report(fmt::format("Missing text \"{}\" in {}", key, languageCode()));
  return {};
}

void Localization::AddEntry(int language, std::string key, std::string text) {
  // Replaces an existing text of the same key, without emitting changed.
  tables_.at(language).insert_or_assign(std::move(key), std::move(text));
}

}  // namespace tb
