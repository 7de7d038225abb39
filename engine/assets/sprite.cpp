/*
 * Finds pictures by resource path and keeps what it read about them. Find answers from the
 * KnownSprites map or reads the file's root element into it, and the Sprite it returns points at
 * that map entry. Load wraps Find for callers that would rather get an empty sprite than an error.
 */
#include "engine/assets/sprite.hpp"

#include <map>

#include "engine/assets/files.hpp"
#include "engine/assets/xml_file.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/engine.hpp"

namespace tb {
namespace {

constexpr float kPortraitSide = 256;

// Sprites hold addresses into this map. Adding to a std::map moves no entry, but erasing one would
// leave its sprites dangling.
struct KnownSprites : System {
  std::map<std::string, Sprite::Info, std::less<>> byPath;
};

Sprite::Info ReadInfo(std::string_view path, const std::string& file, Sprite::Kind kind) {
  const XmlFile xml(file);
  const float fallback = kind == Sprite::Kind::Portrait ? kPortraitSide : 0;
  const Vec2 size(xml.root().attribute("width").as_float(fallback),
                  xml.root().attribute("height").as_float(fallback));
  // Written as a negation so that NaN fails too.
  if (!(size.x > 0 && size.y > 0)) xml.Fail(xml.root(), "a sprite needs a width and a height");

  Vec4 slice(0);
  if (const pugi::xml_attribute attribute = xml.root().attribute("data-slice")) {
    const std::vector<std::string_view> sides = Words(attribute.value());
    for (int i = 0; i < 4; ++i) {
      // A wrong number of sides becomes -1, and so ends in the same error as a negative or
      // unreadable one.
      slice[i] = sides.size() == 4 ? ParseFloat(sides[i]).value_or(-1) : -1;
      if (slice[i] < 0) xml.Fail(xml.root(), "data-slice takes left, top, right and bottom");
    }
  }
  return {std::string(path), Engine::Current().files().FullPath(file), kind, size, slice};
}

}  // namespace

Sprite Sprite::Find(std::string_view path) {
  auto& known = Engine::Current().system<KnownSprites>().byPath;
  if (const auto entry = known.find(path); entry != known.end()) return Sprite(&entry->second);
  // The .svg wins where both files exist. A path with neither is not remembered, so the next call
  // looks again.
  for (const auto& [ending, kind] : {std::pair(".svg", Kind::Svg), std::pair(".portrait", Kind::Portrait)}) {
    const std::string file = std::string(path) + ending;
    if (Engine::Current().files().Exists(file))
      return Sprite(&known.emplace(path, ReadInfo(path, file, kind)).first->second);
  }
  return {};
}

Sprite Sprite::Load(std::string_view path) {
  Sprite sprite;
  Guarded("Sprite", [&] {
    sprite = Find(path);
    if (!sprite) Problems::Report(fmt::format("Missing sprite {}", path));
  });
  return sprite;
}

}  // namespace tb
