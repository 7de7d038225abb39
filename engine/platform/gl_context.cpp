#include "engine/platform/gl_context.hpp"

#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>

#include "engine/core/owned.hpp"
#include "engine/platform/phone_shape.hpp"

#ifdef __SANITIZE_ADDRESS__
// The GL driver keeps a few tables for good. Once it is unloaded they look like leaks, so it stays loaded.
extern "C" int dlclose(void*) { return 0; }
// SDL never frees what it allocates while it looks for the desktop's message bus.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace tb {
namespace {

constexpr int kUsualHeight = 960;
/// The shares of the display's height between which a new window stays.
constexpr float kLeastDisplayShare = 0.6f;
constexpr float kMostDisplayShare = 0.9f;

bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

/// Left to choose, SDL falls back on a driver that shows nothing, and the game would run unseen.
std::string DesktopDrivers() {
  if (IsSet("SDL_VIDEODRIVER")) return SDL_getenv("SDL_VIDEODRIVER");
  if (IsSet("WAYLAND_DISPLAY")) return "x11,wayland";
  if (IsSet("DISPLAY")) return "x11";
  throw PlatformError("there is no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
}

glm::ivec2 SizeForDisplay() {
  float height = kUsualHeight;
  if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    const auto room = static_cast<float>(usable.h);
    height = std::clamp(height, room * kLeastDisplayShare, room * kMostDisplayShare);
  }
  return glm::vec2(height * kWidestAspect, height);
}

/// Software GL takes and frees megabytes in every frame. Handed back to the system each time, they would all
/// have to be faulted in again.
void KeepFreedMemory() {
  constexpr int kKeptBytes = 32 << 20, kLargestKeptBlock = 4 << 20;
  mallopt(M_TRIM_THRESHOLD, kKeptBytes);
  mallopt(M_MMAP_THRESHOLD, kLargestKeptBlock);
}

class Video {
 public:
  explicit Video(const std::string& drivers) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw PlatformError(fmt::format("the display cannot be opened ({})", SDL_GetError()));
    }
  }
  ~Video() { SDL_Quit(); }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
};

}  // namespace

struct GlContext::State {
  explicit State(const std::string& drivers) : video(drivers) { KeepFreedMemory(); }

  void Open(const std::string& title, glm::ivec2 size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
      SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window.reset(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) throw PlatformError(fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError()));
  }

  Video video;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<void, SDL_GL_DeleteContext> context;
};

GlContext::GlContext() {
  // Nobody reads events here, so a signal turned into one would be lost.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  state_ = std::make_unique<State>("offscreen");
  state_->Open({}, {1, 1});
}

GlContext::GlContext(const WindowOptions& options) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
  // The GL library that the game links belongs with EGL.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  state_ = std::make_unique<State>(DesktopDrivers());
  state_->Open(options.title, options.size ? *options.size : SizeForDisplay());
}

GlContext::~GlContext() = default;

SDL_Window* GlContext::window() const { return state_->window.get(); }

}  // namespace tb
