/*
 * Packs pictures onto square pages in rows called shelves. Add puts a rim round a small picture,
 * takes a place from ShelfFor, uploads it there and returns the region without the rim; a large
 * picture skips all this and gets its own texture.
 */
#include "engine/draw/atlas.hpp"

#include <algorithm>

namespace tb {
namespace {

constexpr int kPageSize = 1024;
constexpr int kTallestShared = 320;
constexpr int kShelfHeightStep = 16;

/// Repeats the outermost pixels once more, so that filtering never picks up a neighbour.
Bitmap WithRim(const Bitmap& picture) {
  const glm::ivec2 size = picture.size();
  Bitmap padded(size + 2);
  for (int y = 0; y < size.y + 2; ++y) {
    const Bitmap::Pixel* row = &picture.at(0, std::clamp(y - 1, 0, size.y - 1));
    padded.at(0, y) = row[0];
    std::copy_n(row, size.x, &padded.at(1, y));
    padded.at(size.x + 1, y) = row[size.x - 1];
  }
  return padded;
}

}  // namespace

AtlasRegion Atlas::Add(const Bitmap& picture) {
  if (picture.size().y > kTallestShared || picture.size().x > kPageSize - 2) {
    gl::Texture& own = AddTexture(picture.size());
    own.Upload({0, 0}, picture.size(), picture.data());
    return {own.id(), {0, 0}, {1, 1}};
  }
  const Bitmap padded = WithRim(picture);
  Shelf& shelf = ShelfFor(padded.size());
  const glm::ivec2 corner = shelf.next;
  shelf.next.x += padded.size().x;
  shelf.page->Upload(corner, padded.size(), padded.data());
  return {shelf.page->id(), glm::vec2(corner + 1) / float{kPageSize},
          glm::vec2(picture.size()) / float{kPageSize}};
}

gl::Texture& Atlas::AddTexture(glm::ivec2 size) {
  bytes_ += sizeof(Bitmap::Pixel) * size.x * size.y;
  // A deque does not move its elements when it grows at the end, so the page pointers in the
  // shelves stay valid.
  return textures_.emplace_back(size);
}

Atlas::Shelf& Atlas::ShelfFor(glm::ivec2 size) {
  // Rounds up to the next step, so 50 becomes 64, and pictures of nearly one height share a shelf.
  const int height = (size.y + kShelfHeightStep - 1) / kShelfHeightStep * kShelfHeightStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height == height && shelf.next.x + size.x <= kPageSize) return shelf;
  }
  // With no shelf yet, `top` is a full page, which fails the next test and opens the first page.
  const int top = shelves_.empty() ? kPageSize : shelves_.back().next.y + shelves_.back().height;
  if (top + height <= kPageSize) return shelves_.emplace_back(Shelf{shelves_.back().page, {0, top}, height});
  return shelves_.emplace_back(Shelf{&AddTexture(glm::ivec2(kPageSize)), {0, 0}, height});
}

}  // namespace tb
