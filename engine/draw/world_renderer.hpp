// Draws the world under the interface: backdrop, models, shadows and particles. Needs a current GL context.
#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "engine/draw/bitmap.hpp"

namespace tb {

class Sprite;
namespace gl {
class Framebuffer;
}

class WorldRenderer {
 public:
  /// Binds a texture that holds the sprite with premultiplied alpha, and answers where in it the sprite's top
  /// left (x, y) and bottom right (z, w) corners are.
  using SpriteBinder = std::function<glm::vec4(const Sprite&)>;

  explicit WorldRenderer(SpriteBinder bindSprite);
  ~WorldRenderer();

  /// Covers all of `target`, a plain framebuffer, with what the main camera sees. Leaves it bound, with depth
  /// test and culling off.
  void Draw(const gl::Framebuffer& target);

  /// The picture of a portrait sprite. It changes the bound framebuffer and program. Throws AssetError.
  Bitmap DrawPortrait(const Sprite& sprite, glm::ivec2 size);

 private:
  struct Passes;
  std::unique_ptr<Passes> passes_;
};

}  // namespace tb
