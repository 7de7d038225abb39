// The few large textures on which all small pictures lie, so that one draw call shows many of them.
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "engine/draw/bitmap.hpp"
#include "engine/draw/gl.hpp"

namespace tb {

/// Where a picture lies.
struct AtlasRegion {
  GLuint texture = 0;
  glm::vec2 topLeft{};
  glm::vec2 extent{};

  /// From a point of the picture, (0, 0) to (1, 1), to one of the texture.
  glm::vec2 Map(glm::vec2 uv) const { return topLeft + uv * extent; }
};

class Atlas {
 public:
  /// A picture too large to share a page gets a texture to itself.
  AtlasRegion Add(const Bitmap& picture);

  std::size_t bytes() const { return bytes_; }

 private:
  /// A row of pictures of about one height, filled from the left.
  struct Shelf {
    gl::Texture* page;
    glm::ivec2 next;
    int height;
  };

  gl::Texture& AddTexture(glm::ivec2 size);
  Shelf& ShelfFor(glm::ivec2 size);

  std::deque<gl::Texture> textures_;
  std::vector<Shelf> shelves_;
  std::size_t bytes_ = 0;
};

}  // namespace tb
