/*
 * Bakes model files into meshes on the graphics card and draws figures from them in separate
 * passes: solid parts with their ink outline, see-through parts, and flattened shadow casters. A
 * pass starts with Bake, so a model is uploaded when it first appears and is afterwards found in
 * baked_ by the address of its file. Upload lays the index lists end to end, and a pass picks its
 * share by range. Begin stores the view matrix that Paint needs. The translucent pass tests
 * against the depth that the opaque pass has written, so it comes second.
 */
#include "engine/draw/world/model_painter.hpp"

#include <algorithm>
#include <future>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/world/model/mesh.hpp"

namespace tb {
namespace {

// Both tones are worked out at the vertices; a pixel only chooses between them.
constexpr std::string_view kToonVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 finish;
uniform mat4 toView, normalToView;
uniform vec3 clipScale, keyLight, lightTone, emission;
uniform vec4 tint;
uniform float outlineWidth;
out vec4 vLit;
out vec3 vShaded;
out vec2 vEdges;

const vec3 kShade = vec3(0.74, 0.69, 0.86);
const vec3 kInk = vec3(0.165, 0.118, 0.235);
const float kTerminator = 0.34;

void main() {
  float glow = finish.x, shine = finish.y, inked = finish.z;
  vec3 n = normalize(mat3(normalToView) * normal);
  vec3 place = (toView * vec4(position, 1.0)).xyz + n * (inked * outlineWidth * length(normal));
  gl_Position = vec4(place * clipScale, 1.0);

  float facing = dot(n, keyLight);
  vec3 own = color.rgb * tint.rgb;
  vec3 lit = own * mix(lightTone * (0.9 + 0.12 * facing), vec3(1.0), glow) + emission;
  vec3 shaded = own * mix(lightTone * kShade * (0.97 + 0.1 * facing), vec3(1.0), glow) + emission;
  vec3 ink = kInk * 0.75 + own * 0.12;
  vLit = vec4(mix(lit, ink, inked), color.a * tint.a);
  vShaded = mix(shaded, ink, inked);
  float glint = dot(n, normalize(keyLight + vec3(0.0, 0.25, 0.0)));
  vEdges = vec2((facing - kTerminator) * 12.0 + 0.5, (glint - 1.0 + 0.09 * shine) * 40.0);
})";

// edges.x fades from shaded to lit while facing goes from about 0.30 to 0.38, with the middle at
// kTerminator. edges.y adds the highlight: with a shine of 1 it starts at a glint of 0.91 and is
// full at 0.935, and with a shine of 0 it stays at zero.
constexpr std::string_view kToonFragmentShader = R"(
in vec4 vLit;
in vec3 vShaded;
in vec2 vEdges;
out vec4 result;
void main() {
  vec2 edges = clamp(vEdges, 0.0, 1.0);
  result = vec4(mix(vShaded, vLit.rgb, edges.x) + 0.2 * edges.y, vLit.a);
})";

// Points below the ground are raised to it before flattening, since a negative height would throw
// the shadow toward the sun.
constexpr std::string_view kSilhouetteVertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 toWorld, groundToClip;
void main() {
  vec4 place = toWorld * vec4(position, 1.0);
  gl_Position = groundToClip * vec4(place.x, max(place.y, 0.0), place.z, 1.0);
})";

constexpr std::string_view kSilhouetteFragmentShader = R"(
out vec4 result;
void main() { result = vec4(0.0); })";

/// Shadows lie just above the roads and patches that are painted on the ground.
constexpr float kShadowHeight = 0.06f;
/// However low the sun, it counts as this steep, which bounds the length of shadows.
constexpr float kLowestSun = 0.6f;
/// Short of full, so that something which flashes white without a pause can still be told for what it is.
constexpr float kEmissionStrength = 0.5f;
/// Software GL shades vertices on this thread, and its other threads fill no pixel until they are handed the
/// work. In a crowd the two can overlap.
constexpr int kFiguresPerFlush = 25;

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

/// Follows the sun from side to side but stays in front, so that no face is ever lit from behind.
Vec3 KeyLight(const WorldView& view) {
  // The sun's direction is the way its light travels, so it is negated, then taken into view
  // space, where the shader has its normals. Only x is used: a sun straight to the right gives
  // (0.85, 0.42, 0.88) before normalising, and positive z is toward the viewer.
  const Vec3 toSun = glm::inverse(view.rotation) * -view.sun.direction;
  return glm::normalize(Vec3(0.85f * toSun.x, 0.42f, 0.88f));
}

}  // namespace

ModelPainter::ModelPainter(Style style)
    : style_(style),
      toon_(kToonVertexShader, kToonFragmentShader),
      silhouette_(kSilhouetteVertexShader, kSilhouetteFragmentShader) {}

void ModelPainter::PaintOpaque(const WorldView& view, std::span<const Figure> figures) {
  Begin(view, figures);
  int count = 0;
  for (const Figure& figure : figures) {
    // The count includes figures that are skipped below, and the flush comes before the 25th is
    // drawn, so the first batch holds at most 24.
    if (++count % kFiguresPerFlush == 0) glFlush();
    if (figure.color.a >= 1) Paint(figure, 0, baked_.at(figure.file).outlineEnd);
  }
  glDisable(GL_CULL_FACE);
}

void ModelPainter::PaintTranslucent(const WorldView& view, std::span<const Figure> figures) {
  Begin(view, figures);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that coverage adds up: half-transparent paint over a solid pixel
  // gives 0.5 + 0.5 = 1, where GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const Figure& figure : figures) {
    const Baked& baked = baked_.at(figure.file);
    // A faded figure draws its opaque list here, blended and without an outline. The translucent
    // list follows for solid figures too, since PaintOpaque stops at outlineEnd.
    if (figure.color.a < 1) Paint(figure, 0, baked.opaqueEnd);
    Paint(figure, baked.outlineEnd, baked.translucentEnd);
  }
  // The mask also governs glClear, so depth could not be cleared while it is off.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
}

void ModelPainter::MarkShadows(const WorldView& view, std::span<const Figure> figures) {
  // Dividing by the drop gives the shift per unit of height. The default sun moves a point 1 high
  // by about 0.65 in x and -0.52 in z; with a drop of 0.2 the divisor is still 0.6.
  const Vec3 slant = view.sun.direction / std::max(-view.sun.direction.y, kLowestSun);
  Mat4 flatten(1);
  flatten[1] = {slant.x, 0, slant.z, 0};
  flatten[3].y = kShadowHeight;
  // This pass does not go through Begin, so it bakes for itself; baked_.at throws for a model that
  // is missing.
  Bake(figures);
  silhouette_.Use();
  gl::SetUniform(silhouette_.Uniform("groundToClip"),
                 glm::scale(Mat4(1), view.clipScale()) * view.toView() * flatten);

  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
  glDepthMask(GL_FALSE);
  glEnable(GL_CULL_FACE);
  for (const Figure& figure : figures) {
    const Baked& baked = baked_.at(figure.file);
    gl::SetUniform(silhouette_.Uniform("toWorld"), figure.transform);
    baked.geometry.Draw(baked.translucentEnd, baked.castersEnd - baked.translucentEnd);
  }
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Bakes each new file on a thread of its own, but uploads on the calling thread, which has the GL
// context. get() waits for the mesh and rethrows what went wrong in baking. Entries are never
// dropped, so a ModelFile must keep its address and content while the painter is in use.
void ModelPainter::Bake(std::span<const Figure> figures) {
  std::map<const ModelFile*, std::future<Mesh>> baking;
  for (const Figure& figure : figures) {
    if (baked_.contains(figure.file) || baking.contains(figure.file)) continue;
    baking.emplace(figure.file,
                   std::async(std::launch::async, BakeMesh, std::cref(*figure.file), style_.fineness));
  }
  for (auto& [file, mesh] : baking) baked_.emplace(file, Upload(mesh.get()));
}

ModelPainter::Baked ModelPainter::Upload(const Mesh& mesh) {
  std::vector<GLuint> indices;
  const auto append = [&](const std::vector<std::uint32_t>& list) {
    indices.insert(indices.end(), list.begin(), list.end());
    return indices.size();
  };
  // Braces evaluate from left to right, so the lists are appended in the order of the fields.
  // Lists of 300, 120, 0 and 60 indices give the ends 300, 420, 420 and 480, and Paint skips the
  // empty range.
  Baked baked{gl::Geometry(sizeof(Mesh::Vertex), {{3, GL_FLOAT, offsetof(Mesh::Vertex, position)},
                                                  {3, GL_FLOAT, offsetof(Mesh::Vertex, normal)},
                                                  {4, GL_UNSIGNED_BYTE, offsetof(Mesh::Vertex, color)},
                                                  {4, GL_UNSIGNED_BYTE, offsetof(Mesh::Vertex, finish)}}),
              append(mesh.opaque), append(mesh.outline), append(mesh.translucent),
              append(mesh.shadowCasters)};
  baked.geometry.SetVertices(std::as_bytes(std::span(mesh.vertices)));
  baked.geometry.SetIndices(indices);
  return baked;
}

void ModelPainter::Begin(const WorldView& view, std::span<const Figure> figures) {
  Bake(figures);
  toView_ = view.toView();
  toon_.Use();
  gl::SetUniform(toon_.Uniform("clipScale"), view.clipScale());
  gl::SetUniform(toon_.Uniform("keyLight"), KeyLight(view));
  // A daylight sun gives 1 and changes nothing. A channel at half of daylight with a mood of 0.4
  // gives 1 - 0.5 * 0.4 = 0.8.
  gl::SetUniform(toon_.Uniform("lightTone"),
                 Lerp(Vec3(1), Rgb(view.sun.color) / Rgb(Light::kDaylight), style_.mood));
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
}

void ModelPainter::Paint(const Figure& figure, std::size_t firstIndex, std::size_t endIndex) {
  const Mat4 toView = toView_ * figure.transform;
  // The view only turns and moves, so this is the figure's own change of volume. At zero there is
  // no inverse for the normals. The cube root below is the mean scale: 8 gives 2, capped to 1, and
  // 0.125 gives half the line.
  const float volume = glm::determinant(toView);
  if (firstIndex == endIndex || volume == 0 || figure.color.a <= 0) return;
  gl::SetUniform(toon_.Uniform("toView"), toView);
  gl::SetUniform(toon_.Uniform("normalToView"), glm::inverseTranspose(toView));
  gl::SetUniform(toon_.Uniform("tint"), Vec4(Rgb(figure.color), figure.color.a));
  gl::SetUniform(toon_.Uniform("emission"), Rgb(figure.emission) * kEmissionStrength);
  // The line is as thick on a giant as on a dwarf, and thins out only on what shrinks away.
  gl::SetUniform(toon_.Uniform("outlineWidth"),
                 style_.outlineWidth * std::min(1.f, std::cbrt(std::abs(volume))));
  // Mirroring reverses the winding of the triangles, so without this culling would drop the wrong
  // side.
  if (volume < 0) glFrontFace(GL_CW);
  baked_.at(figure.file).geometry.Draw(firstIndex, endIndex - firstIndex);
  glFrontFace(GL_CCW);
}

}  // namespace tb
