/*
 * Turns the primitives of a model into the vertices and index lists of one Mesh. For each, a Baker
 * builds the solid, moves it into place, repairs its winding and then gathers the faces around its
 * points, since normals depend on all of that. Bake writes the surface and, for opaque bodies, the
 * shadow casters and the outline. Surface and shadow share vertices, while the outline has its
 * own.
 */
#include "engine/world/model/mesh.hpp"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>

#include "engine/world/model/shapes.hpp"

namespace tb {
namespace {

/// Cosines of the angle between two faces up to which they are shaded as one surface.
constexpr float kRoundCrease = 0.25f, kSharpCrease = 0.8f, kFlatCrease = 0.999f;
/// A sharp corner's outline is pushed farther, but no more than by this factor.
constexpr float kLongestMitre = 1.5f;
/// An outline that starts this near the ground stays above it, where it can be seen.
constexpr float kGroundContact = 0.05f;

glm::u8vec4 ToBytes(Vec4 value) { return glm::u8vec4(glm::clamp(value, 0.f, 1.f) * 255.f + 0.5f); }

// A zero vector cannot be normalized and would give NaN, so up stands in.
Vec3 Unit(Vec3 v) { return glm::length(v) > 0 ? glm::normalize(v) : kUp; }

bool IsSheet(ModelShape shape) {
  return shape == ModelShape::Disc || shape == ModelShape::Ribbon || shape == ModelShape::Spot;
}

// Larger cosines join fewer faces: 0.25 joins those up to about 75 degrees apart, 0.8 up to 37,
// and 0.999 less than 3. The flat option outranks the shape.
float CreaseOf(const Primitive& primitive) {
  if (primitive.finish.flat) return kFlatCrease;
  const bool angular = primitive.shape == ModelShape::Plate || primitive.shape == ModelShape::Wedge ||
                       primitive.shape == ModelShape::Box;
  return angular ? kSharpCrease : kRoundCrease;
}

/// Adds one primitive to a mesh.
class Baker {
 public:
  Baker(const Primitive& primitive, float fineness, Mesh& mesh)
      : primitive_(primitive), solid_(BuildSolid(primitive, fineness)), mesh_(mesh) {
    for (auto& point : solid_.points) point.position = Vec3(primitive.transform * Vec4(point.position, 1));
    // A mirroring transform turns the triangles inside out; swapping two corners turns them back,
    // so Area points outwards again.
    if (glm::determinant(primitive.transform) < 0) {
      for (auto& corners : solid_.triangles) std::swap(corners[1], corners[2]);
    }
    // A triangle without area has no direction, and Unit's fallback would bend the normals around
    // it.
    std::erase_if(solid_.triangles, [&](const auto& corners) { return glm::length(Area(corners)) < 1e-9f; });
    FindTouches();
  }

  void Bake() {
    const bool opaque = primitive_.color.a >= 1 && primitive_.secondColor.a >= 1;
    const bool hasBulk = opaque && !IsSheet(primitive_.shape);
    const auto surface = AddSurface();
    const auto append = [&](auto& indices) { indices.insert(indices.end(), surface.begin(), surface.end()); };
    append(opaque ? mesh_.opaque : mesh_.translucent);
    if (hasBulk && primitive_.finish.castsShadow) append(mesh_.shadowCasters);
    if (hasBulk && primitive_.finish.outline > 0) AddOutline();
  }

 private:
  /// A face that meets a point, and the angle of its corner there.
  struct Touch {
    Vec3 normal;
    float angle;
  };

  Vec3 At(int point) const { return solid_.points[point].position; }
  Vec3 Area(const std::array<int, 3>& c) const {
    return glm::cross(At(c[1]) - At(c[0]), At(c[2]) - At(c[0]));
  }

  void FindTouches() {
    touches_.resize(solid_.points.size());
    for (const auto& c : solid_.triangles) {
      for (int i = 0; i < 3; ++i) {
        const float cosine =
            glm::dot(Unit(At(c[(i + 1) % 3]) - At(c[i])), Unit(At(c[(i + 2) % 3]) - At(c[i])));
        // Weighting by angle makes it not matter how a face is cut into triangles: two corners of
        // 45 degrees count as much as one of 90. The clamp keeps rounding from pushing acos out of
        // its range.
        touches_[c[i]].push_back({Unit(Area(c)), std::acos(std::clamp(cosine, -1.f, 1.f))});
      }
    }
  }

  /// The mean of the faces at a point that lean no farther from `facing` than the crease allows.
  Vec3 NormalAt(int point, Vec3 facing, float crease) const {
    Vec3 sum(0);
    for (const Touch& touch : touches_[point]) {
      if (glm::dot(touch.normal, facing) >= crease) sum += touch.normal * touch.angle;
    }
    return Unit(sum);
  }

  std::uint32_t AddVertex(int point, Vec3 normal, bool outline) {
    const Color color = Lerp(primitive_.color, primitive_.secondColor, solid_.points[point].blend);
    const Finish& finish = primitive_.finish;
    mesh_.vertices.push_back({At(point), normal, ToBytes({color.r, color.g, color.b, color.a}),
                              ToBytes(outline ? Vec4(1, 0, 1, 0) : Vec4(finish.glow, finish.shine, 0, 0))});
    return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
  }

  std::vector<std::uint32_t> AddSurface() {
    std::vector<std::uint32_t> indices;
    std::vector<std::vector<std::uint32_t>> verticesAt(solid_.points.size());
    for (const auto& corners : solid_.triangles) {
      for (const int point : corners) {
        const Vec3 normal = NormalAt(point, Unit(Area(corners)), CreaseOf(primitive_));
        auto& made = verticesAt[point];
        // A point reuses a vertex whose normal is nearly the same. The corner of a plain box gets
        // three, one for each face, since their cosine of 0 is under the crease of 0.8.
        auto same = std::ranges::find_if(
            made, [&](auto index) { return glm::dot(mesh_.vertices[index].normal, normal) > kFlatCrease; });
        if (same == made.end()) same = made.insert(same, AddVertex(point, normal, false));
        indices.push_back(*same);
      }
    }
    return indices;
  }

  void AddOutline() {
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    // Each point gets a vertex, even one without faces, so that first + point is its index below.
    for (int point = 0; point < std::ssize(solid_.points); ++point) {
      // A zero facing gives a dot product of 0, which passes a crease of -1, so all faces at the
      // point count.
      Vec3 push = NormalAt(point, Vec3(0), -1);
      float squarest = 1;
      for (const Touch& touch : touches_[point]) squarest = std::min(squarest, glm::dot(touch.normal, push));
      // Dividing by the cosine keeps the rim equally thick around corners. At a cube's corner it
      // is about 0.577, which would push 1.73 times the outline, so the limit of 1.5 holds.
      push *= primitive_.finish.outline / std::max(squarest, 1 / kLongestMitre);
      if (std::abs(At(point).y) < kGroundContact) push.y = std::max(push.y, 0.5f);
      AddVertex(point, push, true);
    }
    for (const auto [a, b, c] : solid_.triangles)
      mesh_.outline.insert(mesh_.outline.end(), {first + a, first + c, first + b});
  }

  const Primitive& primitive_;
  Solid solid_;
  std::vector<std::vector<Touch>> touches_;
  Mesh& mesh_;
};

}  // namespace

Mesh BakeMesh(const ModelFile& model, float fineness) {
  Mesh mesh;
  for (const Primitive& primitive : model.primitives) Baker(primitive, fineness, mesh).Bake();
  return mesh;
}

}  // namespace tb
