/*
 * Collects flat quads in memory and draws them in batches, blended over what the target holds.
 * Shadows, particles and the rehearsal all take the same path: Add appends corners and indices,
 * and Flush uploads them, draws them with one program and empties the lists. A batch has one
 * program and one bound texture, so it must be flushed before either changes. Colours are
 * premultiplied from Add onward, which lets covering and glowing quads share one blend function.
 */
#include "engine/draw/world/quad_painter.hpp"

namespace tb {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 toClip;
out vec2 vUv;
flat out vec4 vColor;
void main() {
  gl_Position = toClip * vec4(position, 1.0);
  vUv = uv;
  vColor = color;
})";

// vUv is the offset from the centre in radii. The blob is at full strength up to a squared
// distance of 2/3, about 0.82 of the radius, and fades to nothing at 1, which also blanks the
// quad's corners.
constexpr std::string_view kBlobShader = R"(
in vec2 vUv;
flat in vec4 vColor;
out vec4 result;
void main() { result = vColor * clamp((1.0 - dot(vUv, vUv)) * 3.0, 0.0, 1.0); })";

constexpr std::string_view kSpriteShader = R"(
uniform sampler2D picture;
in vec2 vUv;
flat in vec4 vColor;
out vec4 result;
void main() { result = texture(picture, vUv) * vColor; })";

constexpr Color kShadowColor{0.1f, 0.07f, 0.25f, 0.3f};
/// Keeps a shadow clear of the floor that it lies on.
constexpr float kShadowLift = 0.02f;

}  // namespace

QuadPainter::QuadPainter(WorldRenderer::SpriteBinder bindSprite)
    : bindSprite_(std::move(bindSprite)),
      blob_(kVertexShader, kBlobShader),
      sprite_(kVertexShader, kSpriteShader),
      geometry_(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                 {2, GL_FLOAT, offsetof(Vertex, uv)},
                                 {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}}) {}

void QuadPainter::PaintShadows(const WorldView& view, std::span<const BlobShadow> shadows) {
  for (const auto& [centre, radius, strength] : shadows) {
    const Color color = kShadowColor.WithAlpha(kShadowColor.a * strength);
    Add({centre + kUp * kShadowLift, kRight * radius, kForward * radius, color}, {-1, -1, 1, 1}, false);
  }
  Flush(view, blob_);
}

void QuadPainter::PaintParticles(const WorldView& view, std::span<const ParticleSystem* const> systems) {
  for (const ParticleSystem* system : systems) {
    particles_.clear();
    system->Collect(view.rotation, particles_);
    if (particles_.empty()) continue;
    // The binding has to last until the Flush below, so each system gets a batch of its own.
    const Vec4 corners = bindSprite_(system->sprite);
    for (const Particle& particle : particles_) Add(particle, corners, system->additive);
    Flush(view, sprite_);
  }
}

void QuadPainter::Rehearse(const WorldView& view) {
  const Bitmap::Pixel blank(0);
  const gl::Texture texture({1, 1}, &blank);
  for (const gl::Program* program : {&blob_, &sprite_}) {
    Add({Vec3(0), kRight * 0.1f, kUp * 0.1f, kWhite}, {0, 0, 1, 1}, false);
    Flush(view, *program);
  }
}

void QuadPainter::Add(const Particle& quad, Vec4 corners, bool additive) {
  const auto [r, g, b, a] = quad.color;
  // An alpha of zero leaves what lies behind in full, so the colour is purely added. White at
  // alpha 0.5 becomes 128 in each channel, with alpha 128 or, if additive, 0. Clamping comes first
  // because a byte cannot hold more than 255.
  const glm::u8vec4 color(glm::clamp(Vec4(r * a, g * a, b * a, additive ? 0 : a), 0.f, 1.f) * 255.f + 0.5f);
  // The indices go in before the corners, while the size is still the number of the quad's first
  // vertex: a second quad gets 4, 5, 6, 4, 6, 7.
  for (const GLuint corner : {0, 1, 2, 0, 2, 3})
    indices_.push_back(static_cast<GLuint>(vertices_.size()) + corner);
  vertices_.push_back({quad.centre - quad.right + quad.up, {corners.x, corners.y}, color});
  vertices_.push_back({quad.centre - quad.right - quad.up, {corners.x, corners.w}, color});
  vertices_.push_back({quad.centre + quad.right - quad.up, {corners.z, corners.w}, color});
  vertices_.push_back({quad.centre + quad.right + quad.up, {corners.z, corners.y}, color});
}

void QuadPainter::Flush(const WorldView& view, const gl::Program& program) {
  if (vertices_.empty()) return;
  program.Use();
  gl::SetUniform(program.Uniform("toClip"), glm::scale(Mat4(1), view.clipScale()) * view.toView());
  geometry_.SetVertices(std::as_bytes(std::span(vertices_)), GL_STREAM_DRAW);
  geometry_.SetIndices(indices_, GL_STREAM_DRAW);
  glEnable(GL_DEPTH_TEST);
  // Quads are tested against the models' depth but leave none, so overlapping ones blend instead
  // of cutting each other off.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  geometry_.Draw();
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  vertices_.clear();
  indices_.clear();
}

}  // namespace tb
