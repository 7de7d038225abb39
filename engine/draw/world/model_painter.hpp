// Paints models in two tones, lit and shaded, with an inked outline.
#pragma once

#include <map>
#include <span>

#include "engine/draw/gl.hpp"
#include "engine/draw/world/view.hpp"

namespace tb {

struct Mesh;
struct ModelFile;

/// One model at one place.
struct Figure {
  const ModelFile* file = nullptr;
  Mat4 transform{1};
  Color color = kWhite;
  Color emission = kBlack;

  bool operator==(const Figure&) const = default;
};

class ModelPainter {
 public:
  struct Style {
    float fineness = 1;
    float outlineWidth = 0.036f;
    /// How much of the light's colour shows. Units take less than scenery, and so stand out at night.
    float mood = 0.4f;
  };

  explicit ModelPainter(Style style);

  /// Both leave the depth test on, and culling and blending off.
  void PaintOpaque(const WorldView& view, std::span<const Figure> figures);
  /// Writes no depth, so the figures come in the order back to front.
  void PaintTranslucent(const WorldView& view, std::span<const Figure> figures);
  /// Clears the target's alpha where the figures keep the sun from the ground.
  void MarkShadows(const WorldView& view, std::span<const Figure> figures);

 private:
  /// A mesh on the graphics card: its lists of indices one after another, and where each ends.
  struct Baked {
    gl::Geometry geometry;
    std::size_t opaqueEnd, outlineEnd, translucentEnd, castersEnd;
  };

  /// Bakes the models that are new, side by side: a landscape or a wave brings several at once.
  void Bake(std::span<const Figure> figures);
  static Baked Upload(const Mesh& mesh);
  void Begin(const WorldView& view, std::span<const Figure> figures);
  void Paint(const Figure& figure, std::size_t firstIndex, std::size_t endIndex);

  Style style_;
  gl::Program toon_;
  gl::Program silhouette_;
  Mat4 toView_{1};
  std::map<const ModelFile*, Baked> baked_;
};

}  // namespace tb
