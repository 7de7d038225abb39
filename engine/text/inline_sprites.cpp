/*
 * Reads a list of named icon paths from XML and finds one by name or by number. Loaded and added
 * entries share one list, and Add appends, so the numbers of earlier entries stay valid.
 */
#include "engine/text/inline_sprites.hpp"

#include <pugixml.hpp>

#include "engine/assets/files.hpp"
#include "engine/core/strings.hpp"

namespace tb {

InlineSprites InlineSprites::Load(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw AssetError(file.string(), 1, "the file cannot be read");
  const auto errorAt = [&](std::ptrdiff_t offset, std::string_view message) {
    return AssetError(file.string(), LineAt(*text, offset), message);
  };

  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(text->data(), text->size());
  if (!parsed) throw errorAt(parsed.offset, parsed.description());

  InlineSprites sprites;
  for (const pugi::xml_node entry : document.document_element().children()) {
    if (entry.attribute("name").empty() || entry.attribute("path").empty()) {
      throw errorAt(entry.offset_debug(), "an inline sprite needs a name and a path");
    }
    sprites.Add(entry.attribute("name").value(), entry.attribute("path").value());
  }
  return sprites;
}

void InlineSprites::Add(std::string name, std::string path) {
  entries_.push_back({std::move(name), std::move(path)});
}

// Names go before numbers: an entry named "2" wins over the third entry. Of two equal names the
// first is found. The pointer leads into `entries_`, so a later Add may invalidate it.
const std::string* InlineSprites::Find(std::string_view nameOrIndex) const {
  if (nameOrIndex.empty()) return nullptr;
  for (const Entry& entry : entries_) {
    if (entry.name == nameOrIndex) return &entry.path;
  }
  // Without a parsed number, -1 fails the range test below.
  const int index = ParseInt(nameOrIndex).value_or(-1);
  return index >= 0 && index < std::ssize(entries_) ? &entries_[index].path : nullptr;
}

}  // namespace tb
