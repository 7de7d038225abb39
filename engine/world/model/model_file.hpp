// A model as its text file describes it: a list of coloured primitives. The format is in docs/models.md.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum_names.hpp"
#include "engine/core/math.hpp"

namespace tb {

inline constexpr char kModelExtension[] = ".model";

enum class ModelShape {
  Box,
  Sphere,
  Cylinder,
  Cone,
  Capsule,
  Torus,
  Wedge,
  Disc,
  Lathe,
  Plate,
  Tube,
  Ribbon,
  Spot
};
constexpr auto EnumNames(ModelShape) {
  return Names("box", "sphere", "cylinder", "cone", "capsule", "torus", "wedge", "disc", "lathe", "plate",
               "tube", "ribbon", "spot");
}

/// How a surface takes light and ink. A group hands its finish down to what it holds.
struct Finish {
  float outline = 1;  ///< Times the usual width.
  float glow = 0;     ///< 1 ignores the light.
  float shine = 0;    ///< Strength of the glossy highlight.
  float detail = 1;   ///< Times the usual number of sides.
  bool flat = false;  ///< Faceted.
  bool castsShadow = true;
};

struct Primitive {
  ModelShape shape = ModelShape::Box;
  Mat4 transform{1};  ///< Into the model's space. A spot has that of the sphere it is painted on.
  Vec3 size{1};
  Color color;
  Color secondColor;  ///< At the top, the rim or the far end.
  Finish finish;
  int sides = 0;  ///< 0: as many as its size calls for.
  float round = 0;
  float top = 1;
  float cut = 0;
  float hole = 0;
  float rough = 0;
  float depth = 0.06f;
  bool smooth = false;
  std::vector<Vec3> points;
  std::vector<float> widths;

  /// Where a spot lies on its sphere.
  struct Paint {
    Vec3 radii{0.5f};
    Vec2 on{0};  ///< Degrees around from the front, and up.
    Vec2 offset{0};
    float roll = 0;
    int layer = 0;
  } paint;
};

/// Groups, copies and included files have all been unfolded.
struct ModelFile {
  std::vector<Primitive> primitives;
};

/// Answers the text of a file, or nothing when there is none.
using ModelReader = std::function<std::optional<std::string>(const std::string& file)>;

/// Takes a resource path, without the extension. Throws AssetError.
ModelFile ReadModelFile(const std::string& path, const ModelReader& read);

}  // namespace tb
