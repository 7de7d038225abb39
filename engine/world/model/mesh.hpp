// A model baked into one list of triangles, ready for the graphics card.
#pragma once

#include <cstdint>
#include <glm/ext/vector_uint4_sized.hpp>
#include <vector>

#include "engine/core/math.hpp"

namespace tb {

struct ModelFile;

struct Mesh {
  struct Vertex {
    Vec3 position;
    /// On an outline: how far, in outline widths, and which way the vertex is pushed.
    Vec3 normal;
    glm::u8vec4 color;
    /// Glow, shine, and whether it belongs to an outline.
    glm::u8vec4 finish;
  };

  std::vector<Vertex> vertices;
  // Three indices a triangle.
  std::vector<std::uint32_t> opaque;
  /// The opaque shapes once more, swollen and inside out, so that only a rim shows.
  std::vector<std::uint32_t> outline;
  std::vector<std::uint32_t> translucent;
  std::vector<std::uint32_t> shadowCasters;
};

/// `fineness` multiplies the number of sides of everything round: 1 suits the field, more a close-up.
Mesh BakeMesh(const ModelFile& model, float fineness = 1);

}  // namespace tb
