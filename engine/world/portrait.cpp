/*
 * Reads a portrait's XML attributes over the defaults of the struct and reports bad input as an
 * AssetError with file and line.
 */
#include "engine/world/portrait.hpp"

#include <pugixml.hpp>

#include "engine/assets/files.hpp"
#include "engine/core/strings.hpp"
#include "engine/world/model/model_library.hpp"

namespace tb {

Portrait Portrait::Read(const std::string& path) {
  const std::string file = path + ".portrait";
  // A file that cannot be read counts as empty text, which the XML parser rejects, so it ends in
  // the error below.
  const std::string text = Engine::Current().files().Read(file).value_or("");
  pugi::xml_document document;
  if (const auto result = document.load_string(text.c_str()); !result) {
    throw AssetError(file, LineAt(text, result.offset), result.description());
  }
  const pugi::xml_node root = document.document_element();
  // Attribute errors all point at the line of the root element.
  const auto error = [&](const std::string& message) {
    return AssetError(file, LineAt(text, root.offset_debug()), message);
  };

  Portrait portrait;
  for (const pugi::xml_attribute attribute : root.attributes()) {
    const std::string name = attribute.name();
    const auto read = [&](std::initializer_list<float*> targets) {
      const auto words = Words(attribute.value());
      // The number of targets is the number of words required: centre takes exactly three, span
      // one.
      if (words.size() != targets.size()) throw error(name + " has the wrong count of numbers");
      for (size_t i = 0; i < words.size(); ++i) {
        const auto number = ParseFloat(words[i]);
        if (!number) throw error(name + " takes numbers");
        *targets.begin()[i] = *number;
      }
    };
    if (name == "model") {
      portrait.model = ModelLibrary::Find(attribute.value());
    } else if (name == "centre") {
      read({&portrait.centre.x, &portrait.centre.y, &portrait.centre.z});
    } else if (name == "span") {
      read({&portrait.span});
    } else if (name == "turn") {
      read({&portrait.turn});
    } else if (name == "pitch") {
      // Width and height are accepted but not read here; other unknown names fail, which catches
      // misspellings.
      read({&portrait.pitch});
    } else if (name != "width" && name != "height") {
      throw error("a portrait has no attribute " + name);
    }
  }
  // Checked after the loop, so the attributes may come in any order.
  if (!portrait.model) throw error("a portrait needs the path of a model");
  if (portrait.span <= 0) throw error("span must be above 0");
  return portrait;
}

}  // namespace tb
