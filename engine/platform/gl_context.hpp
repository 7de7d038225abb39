// An OpenGL ES 3 context, current for as long as it lives, in a window or with no display at all.
#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace tb {

/// This machine cannot show or draw the game. The text is one line for the player.
class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WindowOptions {
  std::string title;
  /// None: a phone's shape at a size that suits the display.
  std::optional<glm::ivec2> size;
};

class GlContext {
 public:
  /// With no display, for drawing into framebuffer objects. Both constructors throw PlatformError.
  GlContext();
  /// The window is hidden at first.
  explicit GlContext(const WindowOptions& options);
  ~GlContext();

  SDL_Window* window() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tb
