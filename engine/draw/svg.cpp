#include "engine/draw/svg.hpp"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "engine/assets/files.hpp"
#include "engine/core/owned.hpp"
#include "engine/core/strings.hpp"

namespace tb {
namespace {

/// Left to itself the rasteriser keeps the drawing's proportions and rounds the picture up, which leaves a
/// half-empty row along one side. So the drawing is told its size.
std::string SourceAtSize(const std::string& file, glm::ivec2 size) {
  const std::string text = ReadFile(file).value_or("");
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (!parsed) throw AssetError(file, LineAt(text, parsed.offset), parsed.description());

  pugi::xml_node root = document.document_element();
  const auto set = [&](const char* name, const std::string& value) {
    root.remove_attribute(name);
    root.append_attribute(name) = value.c_str();
  };
  if (!root.attribute("viewBox")) {
    set("viewBox",
        fmt::format("0 0 {} {}", root.attribute("width").as_int(), root.attribute("height").as_int()));
  }
  set("width", std::to_string(size.x));
  set("height", std::to_string(size.y));
  set("preserveAspectRatio", "none");

  std::ostringstream source;
  document.save(source, "", pugi::format_raw | pugi::format_no_declaration);
  return source.str();
}

Bitmap::Pixel Premultiplied(Bitmap::Pixel pixel) {
  const auto scale = [&](int channel) { return (channel * pixel.a + 127) / 255; };
  return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

}  // namespace

Bitmap RasterizeSvg(const std::string& file, glm::ivec2 size) {
  const std::string source = SourceAtSize(file, size);
  const Owned<SDL_RWops, SDL_RWclose> stream(
      SDL_RWFromConstMem(source.data(), static_cast<int>(source.size())));
  const Owned<SDL_Surface, SDL_FreeSurface> surface(IMG_LoadSVG_RW(stream.get()));
  if (!surface || surface->w != size.x || surface->h != size.y)
    throw AssetError(file, 1, "not an SVG drawing");

  Bitmap bitmap(size);
  for (int y = 0; y < size.y; ++y) {
    const auto* row = reinterpret_cast<const Bitmap::Pixel*>(static_cast<const char*>(surface->pixels) +
                                                             y * surface->pitch);
    std::transform(row, row + size.x, &bitmap.at(0, y), Premultiplied);
  }
  return bitmap;
}

}  // namespace tb
