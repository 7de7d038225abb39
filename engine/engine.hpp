// The frame loop and everything that lives as long as it. It needs no window, no GL and no sound device, and
// the same seed and touches give the same run. There is one engine at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/signal.hpp"

namespace tb {

class ComponentRegistry;
class Input;
class Localization;
class Preferences;
class Random;
class Scenes;
class ShippedFiles;
class Templates;

struct EngineConfig {
  /// Tables, strings, templates and art.
  std::string dataFolder;
  /// The user folder, for the preferences and the log. Empty: nothing is written.
  std::string homeFolder;
  std::uint64_t seed = 1;
  /// Width over height.
  float aspect = 9.f / 16;
  /// Screen units that notches and system bars take.
  float safeTop = 0, safeBottom = 0;
  /// The system's language, such as "ko" or "ko_KR".
  std::string systemLanguage;
};

/// A part of the engine with state of its own and, if it likes, a share of every frame.
class System : public Tracked {
 public:
  /// First in the frame, once the input has been read.
  virtual void HandleInput() {}
  /// Last in the frame, after destruction.
  virtual void Layout() {}
};

class Engine {
 public:
  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool Exists();

  /// One frame: input, service completions, start calls, updates, tasks, tweens, end-of-frame tasks,
  /// destruction and scene changes, layout. Drawing is up to the caller.
  void Step();

  const EngineConfig& config() const;
  void SetAspect(float aspect);

  Scenes& scenes();
  Input& input();
  ShippedFiles& files();
  Preferences& preferences();
  Localization& localization();
  ComponentRegistry& components();
  Templates& templates();

  /// The engine's one T, made at its first use.
  template <class T>
  T& system() {
    System* found = FindSystem(typeid(T));
    return static_cast<T&>(found ? *found : AddSystem(typeid(T), std::make_unique<T>()));
  }

  /// Runs `completion` among the next frame's service completions. Any thread may call this form.
  void Post(std::function<void()> completion);
  /// The same, unless the owner has been destroyed by then.
  void Post(const Tracked& owner, std::function<void()> completion);

  /// Tells live components that the game went to the background or came back. Leaving cancels the touch.
  void SetPaused(bool paused);
  bool isPaused() const;
  /// Asks whoever runs the frames to close the game.
  void RequestQuit();
  bool quitRequested() const;
  /// Tells live components that the game is closing.
  void NotifyQuit();

  /// Each frame, just before the posted completions: the moment to look at sockets and timers.
  Signal<> pollServices;
  /// The screen has changed its shape.
  Signal<> resized;

  // Wishes for the window.
  bool runInBackground = false;
  bool keepScreenAwake = false;

 private:
  friend class Random;
  friend class Time;
  struct State;

  System* FindSystem(const std::type_info& type) const;
  System& AddSystem(const std::type_info& type, std::unique_ptr<System> system);
  void RunCompletions();

  std::unique_ptr<State> state_;
};

}  // namespace tb
