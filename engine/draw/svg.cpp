/*
 * Rasterises an SVG file to an exact pixel size, with large pictures split into horizontal bands
 * that run in parallel. Drawing parses the file once and writes out a separate SVG source for each
 * band, whose viewBox covers just those rows. RasterizeBand renders such a source through
 * SDL_image and puts its premultiplied pixels into the shared picture.
 */
#include "engine/draw/svg.hpp"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <future>
#include <pugixml.hpp>
#include <sstream>

#include "engine/assets/files.hpp"
#include "engine/core/math.hpp"
#include "engine/core/owned.hpp"
#include "engine/core/strings.hpp"

namespace tb {
namespace {

/// A backdrop would hold up its first frame, so large pictures are cut into bands that are drawn side by
/// side.
constexpr int kPixelsPerBand = 60'000;
constexpr int kMostBands = 8;

class Drawing {
 public:
  explicit Drawing(const std::string& file) {
    const std::string text = ReadFile(file).value_or("");
    const pugi::xml_parse_result parsed = document_.load_buffer(text.data(), text.size());
    if (!parsed) throw AssetError(file, LineAt(text, parsed.offset), parsed.description());

    const pugi::xml_node root = document_.document_element();
    viewSize_ = {root.attribute("width").as_float(), root.attribute("height").as_float()};
    // A viewBox takes precedence over width and height, as its last two numbers overwrite
    // viewSize_. Commas and spaces both separate the numbers.
    if (const pugi::xml_attribute viewBox = root.attribute("viewBox")) {
      std::istringstream(ReplaceAll(viewBox.value(), ",", " ")) >> viewCorner_.x >> viewCorner_.y >>
          viewSize_.x >> viewSize_.y;
    }
    if (std::string_view(root.name()) != "svg" || !(viewSize_.x > 0 && viewSize_.y > 0)) {
      throw AssetError(file, LineAt(text, root.offset_debug()), "expected an <svg> element with a size");
    }
  }

  /// The source of some rows of a picture of that size. The rasteriser's own scaling keeps proportions and
  /// rounds up, which would leave a half-empty row along one side.
  std::string Band(glm::ivec2 size, int top, int rows) {
    // Units of the drawing per row of pixels. A drawing 24 units high at 480 rows has 0.05, so the
    // band of 240 rows from row 240 gets a viewBox that starts 12 units down and is 12 high.
    const double rowHeight = double{viewSize_.y} / size.y;
    // The attributes are overwritten in the document, but computed from the corner and size saved
    // at parsing, so one band does not affect the next.
    Set("viewBox", fmt::format("{:f} {:f} {:f} {:f}", viewCorner_.x, viewCorner_.y + top * rowHeight,
                               viewSize_.x, rows * rowHeight));
    Set("width", std::to_string(size.x));
    Set("height", std::to_string(rows));
    Set("preserveAspectRatio", "none");
    std::ostringstream source;
    document_.save(source, "", pugi::format_raw | pugi::format_no_declaration);
    return source.str();
  }

 private:
  void Set(const char* name, const std::string& value) {
    pugi::xml_node root = document_.document_element();
    root.remove_attribute(name);
    root.append_attribute(name) = value.c_str();
  }

  pugi::xml_document document_;
  Vec2 viewCorner_{0};
  Vec2 viewSize_{0};
};

Bitmap::Pixel Premultiplied(Bitmap::Pixel pixel) {
  // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 25727 / 255 = 100, and 255
  // becomes the alpha itself.
  const auto scale = [&](int channel) { return (channel * pixel.a + 127) / 255; };
  return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

bool RasterizeBand(const std::string& source, Bitmap& picture, int top, int rows) {
  // The stream reads straight from `source` without copying it, so the string must outlive it.
  const Owned<SDL_RWops, SDL_RWclose> stream(
      SDL_RWFromConstMem(source.data(), static_cast<int>(source.size())));
  const Owned<SDL_Surface, SDL_FreeSurface> band(IMG_LoadSVG_RW(stream.get()));
  // A band of another size would leave gaps or write outside its rows.
  if (!band || band->w != picture.size().x || band->h != rows) return false;
  for (int y = 0; y < rows; ++y) {
    // Rows of a surface may be padded, so they are found by pitch and not by width.
    const auto* row =
        reinterpret_cast<const Bitmap::Pixel*>(static_cast<const char*>(band->pixels) + y * band->pitch);
    std::transform(row, row + band->w, &picture.at(0, top + y), Premultiplied);
  }
  return true;
}

}  // namespace

Bitmap RasterizeSvg(const std::string& file, glm::ivec2 size) {
  Drawing drawing(file);
  Bitmap picture(size);
  // A picture of 400 x 300 gets 2 bands, and one of 2048 x 1024 reaches the limit of 8.
  const int count = std::clamp(size.x * size.y / kPixelsPerBand, 1, kMostBands);
  std::vector<std::future<bool>> bands;
  for (int i = 0; i < count; ++i) {
    // Each band ends where the next begins, whatever the rounding: 100 rows in 3 bands split at 33
    // and 66.
    const int top = size.y * i / count;
    const int rows = size.y * (i + 1) / count - top;
    // The first band is deferred and runs on this thread inside get(), while the others are
    // already at work. Each task owns a copy of its source and writes its own rows of the picture.
    bands.push_back(std::async(i == 0 ? std::launch::deferred : std::launch::async, RasterizeBand,
                               drawing.Band(size, top, rows), std::ref(picture), top, rows));
  }
  for (std::future<bool>& band : bands) {
    // When this throws, the remaining futures wait for their tasks as they are destroyed. They are
    // declared after `picture`, so it is still there for those tasks.
    if (!band.get()) throw AssetError(file, 1, "the drawing cannot be rasterised");
  }
  return picture;
}

}  // namespace tb
