// Draws the current engine's frame: the world, the canvases that stand in it, then the screen's canvases.
// It needs a current GL context for as long as it lives.
#pragma once

#include <memory>

#include "engine/draw/bitmap.hpp"

namespace tb {

class Renderer {
 public:
  Renderer();
  ~Renderer();

  /// A screen that is shown for the first time can need more new sprites and glyphs than one frame has time
  /// to make. A `Live` frame leaves the rest to the next ones; a `Still` is complete, however long it takes.
  enum class Frame { Still, Live };

  /// Draws into a picture of its own with that many pixels. GL may still be at it when this returns.
  void Draw(glm::ivec2 size, Frame kind = Frame::Still);

  // What to do with the frame that was drawn last.
  void WaitUntilDrawn() const;
  Bitmap ReadPixels() const;
  /// Copies it to the middle of the context's window, with black bars around it.
  void Present(glm::ivec2 windowSize) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tb
