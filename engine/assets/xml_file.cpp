/*
 * Parses a data file as XML, recording where each line starts so that `LineOf` can turn an
 * element's offset into a line and `Fail` can throw with it.
 */
#include "engine/assets/xml_file.hpp"

#include <algorithm>

#include "engine/assets/files.hpp"
#include "engine/core/strings.hpp"
#include "engine/engine.hpp"

namespace tb {

XmlFile::XmlFile(std::string file) : name_(std::move(file)) {
  const std::optional<std::string> text = Engine::Current().files().Read(name_);
  if (!text) throw AssetError(name_, 0, "cannot be read");
  const pugi::xml_parse_result result = document_.load_buffer(text->data(), text->size());
  if (!result) throw AssetError(name_, LineAt(*text, result.offset), result.description());
  for (std::ptrdiff_t i = 0; i < std::ssize(*text); ++i) {
    if ((*text)[i] == '\n') lineStarts_.push_back(i + 1);
  }
}

int XmlFile::LineOf(pugi::xml_node element) const {
  return static_cast<int>(std::ranges::upper_bound(lineStarts_, element.offset_debug()) -
                          lineStarts_.begin());
}

void XmlFile::Fail(pugi::xml_node element, std::string_view message) const {
  throw AssetError(name_, LineOf(element), message);
}

}  // namespace tb
