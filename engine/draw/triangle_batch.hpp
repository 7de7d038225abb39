// Flat triangles, collected for a whole frame and drawn in as few calls as their order allows.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/draw/bitmap.hpp"
#include "engine/draw/gl.hpp"

namespace tb {

class TriangleBatch {
 public:
  /// How a texel is read: multiplied by `gain`, moved by `bias` and clamped. That leaves a sprite as it is
  /// and cuts a glyph out of its distance field, so that both share a shader and a draw call.
  struct Reading {
    float gain = 1;
    float bias = 0;
    float gray = 0;
  };

  struct Vertex {
    Vec2 position;  ///< In pixels from the bottom left.
    Vec2 uv;
    Bitmap::Pixel color;  ///< Premultiplied; with no alpha it adds light.
    Reading reading;
  };

  /// What the triangles of one draw call have in common.
  struct State {
    GLuint texture = 0;  ///< None: plain colour.
    std::optional<Rect> clip;

    bool operator==(const State&) const = default;
  };

  TriangleBatch();

  void AddTriangle(const State& state, const std::array<Vertex, 3>& corners);
  /// The corners go round the quad.
  void AddQuad(const State& state, const std::array<Vertex, 4>& corners);

  /// Draws everything added since the last time, over what the target holds.
  void Flush(const gl::Framebuffer& target);

 private:
  struct Run {
    State state;
    std::size_t firstIndex;
    std::size_t indexCount;
  };

  void Add(const State& state, std::span<const Vertex> corners, std::initializer_list<GLuint> order);

  gl::Program textured_;
  gl::Program plain_;
  gl::Geometry geometry_;
  std::vector<Vertex> vertices_;
  std::vector<GLuint> indices_;
  std::vector<Run> runs_;
};

}  // namespace tb
