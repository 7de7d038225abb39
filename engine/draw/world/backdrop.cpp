/*
 * Paints the scenery into a texture somewhat larger than the view and then shows the part of it
 * that the camera sees. Refresh compares the view with what was last painted and calls Paint when
 * the texture no longer fits. Show shifts the texture by whole pixels, and needs a Refresh before
 * it, since Paint creates the texture.
 */
#include "engine/draw/world/backdrop.hpp"

#include <array>

#include "engine/time.hpp"

namespace tb {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
void main() { gl_Position = vec4(position, 0.0, 1.0); })";

// The picture's alpha says how much sun reaches the ground.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
uniform vec2 corner;
out vec4 result;
const vec3 kShadow = vec3(0.7, 0.74, 0.86);
void main() {
  vec4 texel = texelFetch(picture, ivec2(gl_FragCoord.xy + corner), 0);
  result = vec4(texel.rgb * mix(kShadow, vec3(1.0), texel.a), 1.0);
})";

constexpr ModelPainter::Style kSceneryStyle{.mood = 0.72f};
/// Of the picture's width, on every side.
constexpr float kMargin = 0.08f;
/// While the light changes, the picture follows it at this interval.
constexpr int kFramesBetweenPaintings = 6;

}  // namespace

Backdrop::Backdrop()
    : painter_(kSceneryStyle),
      program_(kVertexShader, kFragmentShader),
      screen_(sizeof(Vec2), {{2, GL_FLOAT, 0}}) {
  // One triangle covers the whole target: the far corner (1, 1) lies on its long side.
  const std::array<Vec2, 3> corners{{{-1, -1}, {3, -1}, {-1, 3}}};
  screen_.SetVertices(std::as_bytes(std::span(corners)));
  screen_.SetIndices(std::array<GLuint, 3>{0, 1, 2});
}

void Backdrop::Refresh(const WorldView& view, glm::ivec2 size, Color sky,
                       const std::vector<Figure>& scenery) {
  Subject subject{view.rotation, view.halfSize, size, sky, scenery};
  // The exchange has to happen on every call, so it stands before the early return.
  const bool lightSettled = std::exchange(lastSun_, view.sun) == view.sun;
  // A changing light is followed every 6 frames. Once it holds still for a call, its final state
  // is painted without waiting.
  const bool lightDue =
      view.sun != painted_.sun && (lightSettled || Time::frame() - paintedAt_ >= kFramesBetweenPaintings);
  // Beyond the margin, Show would read texels outside the picture.
  if (subject == subject_ && !lightDue && glm::all(glm::lessThanEqual(glm::abs(Slide(view)), margin())))
    return;
  subject_ = std::move(subject);
  Paint(view);
}

void Backdrop::Show(const WorldView& view) const {
  program_.Use();
  // The margin plus a slide within it stays between 0 and twice the margin.
  gl::SetUniform(program_.Uniform("corner"), Vec2(margin() + Slide(view)));
  picture_->Bind();
  // This stops depth writes as well, so the backdrop leaves the target's depth as it was. The test
  // stays off afterwards.
  glDisable(GL_DEPTH_TEST);
  screen_.Draw();
}

// A view 1920 pixels wide gets 153 on all sides, also above and below.
glm::ivec2 Backdrop::margin() const { return glm::ivec2(static_cast<int>(kMargin * subject_.size.x)); }

glm::ivec2 Backdrop::Slide(const WorldView& view) const {
  // The movement is turned into the camera's own axes, and its depth is dropped because it does
  // not shift an orthographic picture.
  const Vec2 moved(glm::inverse(view.rotation) * (view.position - painted_.position));
  // With a half width of 8 units over 1920 pixels, a move of 0.1 gives 12 pixels.
  return glm::round(moved / view.halfSize * Vec2(subject_.size) / 2.f);
}

void Backdrop::Paint(WorldView view) {
  const glm::ivec2 size = subject_.size + 2 * margin();
  if (!picture_ || picture_->size() != size) {
    canvas_.emplace(size, gl::Framebuffer::Options{.depth = true, .samples = kWorldSamples});
    resolved_.emplace(size, gl::Framebuffer::Options{});
    picture_.emplace(size);
  }
  // The view widens with the picture, so the scale stays the same: 8 units for 1920 pixels become
  // 9.275 for 2226.
  view.halfSize *= Vec2(size) / Vec2(subject_.size);
  painted_ = view;
  paintedAt_ = Time::frame();

  canvas_->Bind();
  // Alpha 1 means full sun to the fragment shader.
  glClearColor(subject_.sky.r, subject_.sky.g, subject_.sky.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  painter_.PaintOpaque(view, subject_.scenery);
  painter_.PaintTranslucent(view, subject_.scenery);
  painter_.MarkShadows(view, subject_.scenery);
  // GL cannot copy from a multisampled framebuffer into a texture, so the samples are resolved
  // first.
  canvas_->CopyTo(*resolved_);
  resolved_->Bind();
  picture_->Bind();
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size.x, size.y);
}

}  // namespace tb
