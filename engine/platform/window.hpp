// The desktop as a phone: the left mouse button is the finger, the wheel scrolls, Escape is the back key,
// and minimising is going to the background.
#pragma once

#include "engine/platform/gl_context.hpp"
#include "engine/platform/phone_shape.hpp"

union SDL_Event;

namespace tb {

class Engine;
class Sprite;

class Window {
 public:
  /// Throws PlatformError when there is no display or no GL.
  explicit Window(const WindowOptions& options);

  /// Of the phone's screen in it: width over height.
  float aspect() const { return PhoneShape(PixelSize()).aspect(); }
  void SetIcon(const Sprite& icon);

  /// Shows the window and runs frames until it is closed, the process is told to end, or the game asks to
  /// quit.
  void Run(Engine& engine);

 private:
  glm::ivec2 PixelSize() const;
  Vec2 ToScreen(int x, int y) const;
  void Dispatch(const SDL_Event& event, Engine& engine);
  void FollowWishes(Engine& engine);

  GlContext context_;
  bool fingerDown_ = false;
};

/// The user's first choice of language, such as "ko"; empty when the system names none.
std::string SystemLanguage();
/// Where this user's files of the game belong. Throws PlatformError when there is no such place.
std::string UserFolder(const std::string& game);

}  // namespace tb
