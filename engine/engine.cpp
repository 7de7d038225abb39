/*
 * Runs the game frame by frame and owns what lives as long as the engine. Step advances a fixed
 * clock and then takes input, completions, scenes, tasks, tweens and layout through their phases
 * in a set order. Systems come into being on first use and are kept in that order, which also
 * decides who goes first in a phase and who is destroyed last. Other threads hand in work through
 * Post, and the next RunCompletions carries it out on the frame's thread. Time, Random and Screen
 * read from the current engine and throw if there is none.
 */
#include "engine/engine.hpp"

#include <algorithm>
#include <filesystem>
#include <mutex>

#include "engine/assets/files.hpp"
#include "engine/assets/localization.hpp"
#include "engine/assets/preferences.hpp"
#include "engine/assets/schema.hpp"
#include "engine/audio/audio_output.hpp"
#include "engine/components.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/input.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/task_runner.hpp"
#include "engine/screen.hpp"
#include "engine/time.hpp"
#include "engine/tween/tween_runner.hpp"

namespace tb {
namespace {

Engine* current = nullptr;

/// Makes the user folder, opens the log in it, and answers the name of the preferences file.
std::string OpenHome(const std::string& folder) {
  namespace fs = std::filesystem;
  if (folder.empty()) return {};
  std::error_code error;
  // create_directories answers true only if it made something, so the permissions of an existing
  // folder stay as they are. Errors are not checked here; the test below decides whether the
  // folder can be used.
  if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
  if (!fs::is_directory(folder, error))
    throw std::runtime_error("The user folder " + folder + " cannot be made");
  Log::Open(folder + "/game.log");
  return folder + "/preferences.json";
}

}  // namespace

// The order of the members matters: preferences needs config and opens the log on the way, and
// localization reads from files. Destruction runs the other way round.
struct Engine::State {
  explicit State(EngineConfig engineConfig) : config(std::move(engineConfig)) {}

  EngineConfig config;
  Preferences preferences{OpenHome(config.homeFolder)};
  ShippedFiles files{config.dataFolder};
  Localization localization{files, config.systemLanguage};
  Random rules{config.seed};
  // A separate generator, so that numbers drawn for looks do not shift the sequence that the rules
  // see.
  Random looks{~config.seed};
  Input input;
  ComponentRegistry components;
  Templates templates;
  std::vector<std::pair<const std::type_info*, std::unique_ptr<System>>> systems;
  Scenes scenes;

  std::mutex postedMutex;
  std::vector<std::function<void()>> posted;

  std::int64_t frame = 0;
  float timeScale = 1;
  float delta = Time::kStep;
  double gameTime = 0;
  bool paused = false;
  bool quitRequested = false;
};

Engine::Engine(EngineConfig config) {
  if (current) throw std::logic_error("There is an engine already");
  // Logging is switched on first, because building State may already open the log. current is set
  // only after that, so a State that fails to build leaves no engine behind, and its members
  // cannot call Current() while being built.
  Log::SetEnabled(true);
  state_ = std::make_unique<State>(std::move(config));
  current = this;
  RegisterEngineComponents(state_->components);
}

Engine::~Engine() {
  // Scenes go while the systems and Current() still work, so components can use both as they are
  // destroyed. Posted completions are then dropped without being run.
  state_->scenes.DestroyAll();
  state_->posted.clear();
  // Newest first, and one at a time: a system's farewell may still reach the older ones.
  while (!state_->systems.empty()) {
    // The system leaves the list before it is destroyed at the end of this turn, so FindSystem no
    // longer finds it while it goes. A system made in the meantime is caught by the next turn.
    const std::unique_ptr<System> last = std::move(state_->systems.back().second);
    state_->systems.pop_back();
  }
  current = nullptr;
  Log::Close();
}

Engine& Engine::Current() {
  if (!current) throw std::logic_error("No engine is running");
  return *current;
}

bool Engine::Exists() { return current != nullptr; }

void Engine::Step() {
  State& state = *state_;
  ++state.frame;
  state.delta = Time::kStep * state.timeScale;
  // Worked out in double instead of adding delta, so that a float's rounding does not pile up over
  // a long game.
  state.gameTime += double{state.timeScale} / Time::kFrameRate;

  const auto runSystems = [&](std::string_view where, void (System::*phase)()) {
    // Counting by index, since a phase may call system<T>() for the first time and make the vector
    // grow, which would invalidate iterators. The newcomer still gets its turn in the same phase.
    for (std::size_t i = 0; i < state.systems.size(); ++i) {
      System& system = *state.systems[i].second;
      Guarded(where, [&system, &phase] { (system.*phase)(); });
    }
  };
  state.input.BeginFrame();
  runSystems("Input", &System::HandleInput);
  RunCompletions();
  state.scenes.RunStarts();
  state.scenes.RunUpdates();
  system<TaskRunner>().ResumeDue();
  system<TweenRunner>().Advance();
  system<TaskRunner>().ResumeEndOfFrame();
  state.scenes.EndFrame();
  runSystems("Layout", &System::Layout);
}

void Engine::RunCompletions() {
  Guarded("Services", [this] { pollServices.Emit(); });
  std::vector<std::function<void()>> due;
  {
    // The lock is held just for the swap. A completion may therefore call Post itself without a
    // deadlock, and what it posts waits for the next frame.
    const std::scoped_lock lock(state_->postedMutex);
    due.swap(state_->posted);
  }
  for (const auto& completion : due) Guarded("A completion", completion);
}

void Engine::Post(std::function<void()> completion) {
  const std::scoped_lock lock(state_->postedMutex);
  state_->posted.push_back(std::move(completion));
}

void Engine::Post(const Tracked& owner, std::function<void()> completion) {
  // The handle is tested when the completion runs, not when it is posted, so an owner destroyed in
  // between cancels it.
  Post([handle = Handle<const Tracked>(owner), completion = std::move(completion)] {
    if (handle) completion();
  });
}

System* Engine::FindSystem(const std::type_info& type) const {
  // Programs are linked as one piece, so a type has one address.
  for (const auto& [known, system] : state_->systems) {
    if (known == &type) return system.get();
  }
  return nullptr;
}

System& Engine::AddSystem(const std::type_info& type, std::unique_ptr<System> system) {
  // system<T>() constructs T before calling this, so a system that T's constructor asks for is
  // already in the list, ahead of T, and outlives it.
  return *state_->systems.emplace_back(&type, std::move(system)).second;
}

void Engine::SetAspect(float aspect) {
  // The new value is stored before the signal, so listeners already read the new shape. Setting
  // the same value again emits nothing.
  if (std::exchange(state_->config.aspect, aspect) != aspect) Guarded("Resizing", [this] { resized.Emit(); });
}

void Engine::SetPaused(bool paused) {
  // Only a real change is announced. Step does not look at the flag, so whoever calls it decides
  // whether frames go on during a pause.
  if (std::exchange(state_->paused, paused) == paused) return;
  if (paused) state_->input.Cancel();
  system<AudioOutput>().SetSuspended(paused);
  state_->scenes.ForEachLive([paused](Component& component) { component.OnApplicationPause(paused); });
  Log::Flush();
}

void Engine::NotifyQuit() { state_->scenes.ForEachLive(&Component::OnApplicationQuit); }

bool Engine::isPaused() const { return state_->paused; }
void Engine::RequestQuit() { state_->quitRequested = true; }
bool Engine::quitRequested() const { return state_->quitRequested; }

const EngineConfig& Engine::config() const { return state_->config; }
Scenes& Engine::scenes() { return state_->scenes; }
Input& Engine::input() { return state_->input; }
ShippedFiles& Engine::files() { return state_->files; }
Preferences& Engine::preferences() { return state_->preferences; }
Localization& Engine::localization() { return state_->localization; }
ComponentRegistry& Engine::components() { return state_->components; }
Templates& Engine::templates() { return state_->templates; }

// The clock, the screen and the two generators are views of the running engine.

float Time::delta() { return Engine::Current().state_->delta; }
float Time::scale() { return Engine::Current().state_->timeScale; }
// A negative scale counts as 0: game time stands still, while frames and Time::real go on.
void Time::SetScale(float scale) { Engine::Current().state_->timeScale = std::max(scale, 0.f); }
double Time::game() { return Engine::Current().state_->gameTime; }
double Time::real() { return static_cast<double>(frame()) / kFrameRate; }
std::int64_t Time::frame() { return Engine::Current().state_->frame; }

Random& Random::Rules() { return Engine::Current().state_->rules; }
Random& Random::Looks() { return Engine::Current().state_->looks; }

float Screen::aspect() { return Engine::Current().config().aspect; }
// The width is fixed and the height follows the shape: an aspect of 9/16 makes the screen 16/9 as
// high as it is wide.
float Screen::height() { return kWidth / aspect(); }

Rect Screen::safeArea() {
  const EngineConfig& config = Engine::Current().config();
  return {{0, config.safeBottom}, {kWidth, height() - config.safeTop}};
}

}  // namespace tb
