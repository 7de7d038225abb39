/*
 * Runs the game in a desktop window. Run sleeps until the next fixed step, passes SDL's events
 * through Dispatch to the engine and its input, runs the steps that are due and draws once,
 * however many they were. While the game is paused and may not run in the background, the loop
 * only polls the services and waits for events.
 */
#include "engine/platform/window.hpp"

#include <SDL.h>

#include <thread>
#include <utility>

#include "engine/assets/sprite.hpp"
#include "engine/core/log.hpp"
#include "engine/core/owned.hpp"
#include "engine/draw/renderer.hpp"
#include "engine/draw/svg.hpp"
#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/platform/frame_pacer.hpp"
#include "engine/screen.hpp"

namespace tb {
namespace {

constexpr glm::ivec2 kSmallestWindow{90, 160};
constexpr int kIconSize = 128;
/// Neither a signal nor a server's reply ends a wait for events, so a minimised game looks up this often.
constexpr int kMinimisedWaitMs = 100;

void PressKey(const SDL_KeyboardEvent& key, Input& input) {
  const SDL_Keycode code = key.keysym.sym;
  // Key repeats are left out, so holding Escape goes back once. Backspace below does repeat.
  if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && !key.repeat) input.Back();
  if (!input.wantsKeyboard) return;
  if (code == SDLK_BACKSPACE) input.Type({&Input::kBackspace, 1});
  if (code == SDLK_RETURN || code == SDLK_KP_ENTER) input.Type({&Input::kEnter, 1});
  if (code == SDLK_v && (key.keysym.mod & KMOD_CTRL)) {
    if (const Owned<char, SDL_free> pasted{SDL_GetClipboardText()}) input.Type(pasted.get());
  }
}

}  // namespace

Window::Window(const WindowOptions& options) : context_(options) {
  SDL_SetWindowMinimumSize(context_.window(), kSmallestWindow.x, kSmallestWindow.y);
  SDL_GL_SetSwapInterval(1);
}

void Window::SetIcon(const Sprite& icon) {
  if (!icon) return;
  // The surface borrows these pixels without copying them, so the picture is declared first and
  // outlives it.
  Bitmap picture = RasterizeSvg(icon->file, glm::ivec2(kIconSize));
  const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      picture.data(), kIconSize, kIconSize, 32, kIconSize * sizeof(Bitmap::Pixel), SDL_PIXELFORMAT_RGBA32));
  SDL_SetWindowIcon(context_.window(), surface.get());
}

void Window::Run(Engine& engine) {
  Renderer renderer;
  SDL_ShowWindow(context_.window());
  FramePacer pacer(FramePacer::Clock::now());
  while (!engine.quitRequested()) {
    SDL_Event event;
    if (engine.isPaused() && !engine.runInBackground) {
      // The game stands still, but a request that is on its way goes on: it may carry the player's last save.
      Guarded("Services", [&engine] { engine.pollServices.Emit(); });
      if (SDL_WaitEventTimeout(&event, kMinimisedWaitMs)) Dispatch(event, engine);
      // Starts the clock afresh, so that the time spent paused is not made up in a burst of steps.
      pacer = FramePacer(FramePacer::Clock::now());
      continue;
    }
    std::this_thread::sleep_until(pacer.nextStep());
    while (SDL_PollEvent(&event)) Dispatch(event, engine);

    // Measured after the events, since one of them may have resized the window.
    const glm::ivec2 pixels = PixelSize();
    const PhoneShape phone(pixels);
    if (phone.aspect() != engine.config().aspect) engine.SetAspect(phone.aspect());
    // When the loop is 2.5 steps late, three steps run and the next one is due half a step from
    // now. When it is ten late, four run and the rest are dropped.
    for (int steps = pacer.TakeSteps(FramePacer::Clock::now()); steps > 0; --steps) engine.Step();
    FollowWishes(engine);

    // Reached in a pause when the game runs in the background, or when the events above have just
    // hidden the window.
    if (engine.isPaused()) continue;
    renderer.Draw(phone.size, Renderer::Frame::Live);
    renderer.Present(pixels);
    SDL_GL_SwapWindow(context_.window());
  }
}

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(context_.window(), &size.x, &size.y);
  return size;
}

Vec2 Window::ToScreen(int x, int y) const {
  // On a dense screen the mouse counts in points, of which there are fewer than pixels.
  glm::ivec2 points;
  SDL_GetWindowSize(context_.window(), &points.x, &points.y);
  const glm::ivec2 pixels = PixelSize();
  // The half aims at the middle of the point: with 500 points across 1000 pixels, x = 10 becomes
  // pixel 10.5 * 2 = 21.
  return PhoneShape(pixels).ToScreen((Vec2(x, y) + 0.5f) * Vec2(pixels) / Vec2(points));
}

void Window::Dispatch(const SDL_Event& event, Engine& engine) {
  Input& input = engine.input();
  switch (event.type) {
    case SDL_QUIT:
      engine.RequestQuit();
      break;
    case SDL_WINDOWEVENT: {
      const bool hidden = SDL_GetWindowFlags(context_.window()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
      // Forgets the drag, so that motion after the window comes back does not continue it and a
      // late button-up is ignored.
      if (hidden) fingerDown_ = false;
      // Window events come for many other reasons, so the engine is told only when the state
      // differs.
      if (hidden != engine.isPaused()) engine.SetPaused(hidden);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      // The bars beside the phone's screen take no touches.
      if (const Vec2 point = ToScreen(event.button.x, event.button.y);
          Rect{Vec2(0), Screen::size()}.Contains(point)) {
        fingerDown_ = true;
        input.Press(point);
      }
      break;
    case SDL_MOUSEMOTION:
      // Only the press is checked against the phone's screen. A drag may leave it, and its release
      // still arrives.
      if (fingerDown_) input.Move(ToScreen(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && std::exchange(fingerDown_, false)) {
        input.Release(ToScreen(event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEWHEEL:
      input.Wheel(ToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
      break;
    case SDL_KEYDOWN:
      PressKey(event.key, input);
      break;
    case SDL_TEXTINPUT:
      input.Type(event.text.text);
      break;
    default:
      break;
  }
}

void Window::FollowWishes(Engine& engine) {
  const bool wantsKeyboard = engine.input().wantsKeyboard;
  if (wantsKeyboard != (SDL_IsTextInputActive() == SDL_TRUE))
    wantsKeyboard ? SDL_StartTextInput() : SDL_StopTextInput();
  engine.keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

std::string SystemLanguage() {
  // The list and its strings are one block with a single SDL_free. The language is copied into the
  // result before that block goes.
  const Owned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
  return locales && locales->language ? locales->language : "";
}

std::string UserFolder(const std::string& game) {
  const Owned<char, SDL_free> folder(SDL_GetPrefPath("", game.c_str()));
  if (!folder)
    throw PlatformError(std::string("there is no user folder to write to (") + SDL_GetError() + ")");
  return folder.get();
}

}  // namespace tb
