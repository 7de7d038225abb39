// Paints the flat, soft things of the world: blob shadows and particles. They hide behind models and hide
// nothing themselves.
#pragma once

#include <glm/ext/vector_uint4_sized.hpp>
#include <span>
#include <vector>

#include "engine/draw/gl.hpp"
#include "engine/draw/world/view.hpp"
#include "engine/draw/world_renderer.hpp"
#include "engine/world/particle_system.hpp"

namespace tb {

struct BlobShadow {
  Vec3 centre;
  float radius;
  float strength;
};

class QuadPainter {
 public:
  explicit QuadPainter(WorldRenderer::SpriteBinder bindSprite);

  void PaintShadows(const WorldView& view, std::span<const BlobShadow> shadows);
  /// Later systems cover earlier ones.
  void PaintParticles(const WorldView& view, std::span<const ParticleSystem* const> systems);
  /// Draws one quad of each kind, so that their shaders are ready.
  void Rehearse(const WorldView& view);

 private:
  struct Vertex {
    Vec3 position;
    Vec2 uv;
    glm::u8vec4 color;  ///< Premultiplied; with no alpha it adds light.
  };

  void Add(const Particle& quad, Vec4 corners, bool additive);
  void Flush(const WorldView& view, const gl::Program& program);

  WorldRenderer::SpriteBinder bindSprite_;
  gl::Program blob_;
  gl::Program sprite_;
  gl::Geometry geometry_;
  std::vector<Vertex> vertices_;
  std::vector<GLuint> indices_;
  std::vector<Particle> particles_;
};

}  // namespace tb
