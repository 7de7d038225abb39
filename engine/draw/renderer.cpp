/*
 * Draws a frame into an offscreen framebuffer and then shows it or reads it back. Draw first
 * collects the interface in the batch, then draws the world and lays the batch over it. The
 * picture cache and the world renderer call each other through the two lambdas in State: portraits
 * are drawn by the world, and the world's sprites come from the cache.
 */
#include "engine/draw/renderer.hpp"

#include <algorithm>
#include <optional>

#include "engine/draw/canvas_painter.hpp"
#include "engine/draw/world_renderer.hpp"
#include "engine/screen.hpp"

namespace tb {
namespace {

constexpr std::chrono::milliseconds kTimeForNewPictures{20};

}  // namespace

struct Renderer::State {
  Vec4 BindSprite(const Sprite& sprite) {
    // Rings and blasts grow to several times their sprite's own size.
    constexpr float kParticleZoom = 2;
    // Density is in pixels per screen unit, doubled for the zoom: a frame twice as wide as
    // Screen::kWidth asks for 4. It is read from `frame`, which must therefore exist before the
    // world draws a sprite.
    const AtlasRegion region =
        pictures.Get(sprite, kParticleZoom * static_cast<float>(frame->size().x) / Screen::kWidth);
    glBindTexture(GL_TEXTURE_2D, region.texture);
    return {region.Map({0, 0}), region.Map({1, 1})};
  }

  PictureCache pictures{
      [this](const Sprite& sprite, glm::ivec2 size) { return world.DrawPortrait(sprite, size); }};
  WorldRenderer world{[this](const Sprite& sprite) { return BindSprite(sprite); }};
  TriangleBatch batch;
  DrawList list;
  std::optional<gl::Framebuffer> frame;
};

Renderer::Renderer() : state_(std::make_unique<State>()) {}
Renderer::~Renderer() = default;

void Renderer::Draw(glm::ivec2 size, Frame kind) {
  auto& [pictures, world, batch, list, frame] = *state_;
  if (!frame || frame->size() != size) frame.emplace(size, gl::Framebuffer::Options{});

  // The interface is prepared first: a new picture for the atlas would have to wait for all drawing under
  // way.
  BuildDrawList(list);
  using Clock = PictureCache::Clock;
  // This may drop all regions, so it comes before the batch or the world has taken any.
  pictures.BeginFrame(kind == Frame::Live ? Clock::now() + kTimeForNewPictures : Clock::time_point::max());
  CanvasPainter(pictures, batch, size).Paint(list);

  world.Draw(*frame);
  batch.Flush(*frame);
}

void Renderer::WaitUntilDrawn() const { glFinish(); }

Bitmap Renderer::ReadPixels() const {
  // Before the first Draw there is no frame, and value() throws std::bad_optional_access.
  const gl::Framebuffer& frame = state_->frame.value();
  Bitmap picture(frame.size());
  frame.ReadPixels(picture.data());
  picture.FlipRows();
  return picture;
}

void Renderer::Present(glm::ivec2 windowSize) const {
  const gl::Framebuffer& frame = state_->frame.value();
  const glm::ivec2 size = frame.size();
  // A 1440 x 1080 frame in a 1920 x 1080 window starts at (240, 0). For a frame larger than the
  // window this is negative, and the blit shows its middle.
  const glm::ivec2 low = (windowSize - size) / 2;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame.id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  if (size != windowSize) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glBlitFramebuffer(0, 0, size.x, size.y, low.x, low.y, low.x + size.x, low.y + size.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

}  // namespace tb
