// The scenery behind everything, kept as a picture. An orthographic camera that shakes only slides that
// picture about, so it is painted with a margin and again only when the scenery, the light or the view
// change.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/draw/world/model_painter.hpp"

namespace tb {

class Backdrop {
 public:
  Backdrop();

  /// Paints the picture if it is out of date, which changes the bound framebuffer.
  void Refresh(const WorldView& view, glm::ivec2 size, Color sky, const std::vector<Figure>& scenery);
  /// Covers the bound framebuffer.
  void Show(const WorldView& view) const;

 private:
  /// All that the picture depends on, but for the camera's place and the light.
  struct Subject {
    Quat rotation;
    Vec2 halfSize;
    glm::ivec2 size;
    Color sky;
    std::vector<Figure> scenery;

    bool operator==(const Subject&) const = default;
  };

  glm::ivec2 margin() const;
  /// How many pixels the camera has moved since the picture was painted.
  glm::ivec2 Slide(const WorldView& view) const;
  void Paint(WorldView view);

  ModelPainter painter_;
  gl::Program program_;
  gl::Geometry screen_;
  std::optional<gl::Framebuffer> canvas_, resolved_;
  std::optional<gl::Texture> picture_;
  Subject subject_{};
  WorldView painted_;
  Sunlight lastSun_;
  /// In frames of the game, not all of which are drawn.
  std::int64_t paintedAt_ = 0;
};

}  // namespace tb
