/*
 * Looks up each command line by its first word and moves the game on one frame at a time. A
 * command that needs time to pass goes through Step, directly or by way of WaitUntil. Step lets
 * the clock advance before the engine runs, and checks the invariants afterwards. GL stays
 * untouched until something asks for the renderer.
 */
#include "tools/driver/driver.hpp"

#include <fmt/core.h>

#include <chrono>
#include <cmath>

#include "engine/draw/renderer.hpp"
#include "engine/engine.hpp"
#include "engine/platform/gl_context.hpp"
#include "engine/time.hpp"
#include "engine/ui/ui_query.hpp"
#include "tools/driver/commands.hpp"
#include "tools/driver/game.hpp"
#include "tools/driver/stage.hpp"

namespace tb::driver {
namespace {

/// Text is only set when someone looks, so the driver looks now and then.
constexpr int kFramesBetweenTextChecks = 15;

// Rounded because a float is seldom exact: 0.1f is slightly more than 0.1, so at 60 frames a
// second it gives just over 6, and WaitUntil would run a seventh frame.
double FramesIn(float seconds) { return std::round(double{seconds} * Time::kFrameRate); }

double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// The context is declared first, so it exists before the renderer is built and outlives it on
// destruction.
struct Driver::Graphics {
  GlContext context;
  Renderer renderer;
};

// The game is seeded with the seed itself, the driver with its complement, so the two draw from
// differently seeded generators. Commands are added before the first Step, because that Step
// already checks the invariants they bring.
Driver::Driver(Options options)
    : options_(std::move(options)), random_(~options_.seed), game_(std::make_unique<Game>(options_)) {
  AddCommands(*this);
  if (options_.scene) ShowOnStage(*options_.scene);
  Step();
}

// Defined here because the unique_ptr members need the complete Game and Graphics to delete them.
Driver::~Driver() = default;

Json Driver::Run(std::string_view line) {
  Arguments arguments(line);
  const std::string_view name = arguments.Word("a command");
  const auto command = commands.find(name);
  if (command == commands.end()) throw Failure(fmt::format("there is no command '{}'", name));

  Json value = command->second(*this, arguments);
  // Checked only afterwards, as the command alone knows how many words it takes. By then it has
  // already acted.
  if (!arguments.empty()) throw Failure(fmt::format("'{}' has no use for '{}'", name, arguments.Rest({})));
  ReportTextProblems();
  return value;
}

void Driver::Step() {
  if (engine().quitRequested()) throw Failure("the game has quit");
  game_->LetFramePass();
  // As in the window, the game stands still in the background while its requests go on.
  if (engine().isPaused() && !engine().runInBackground) return engine().pollServices.Emit();
  const double update = Milliseconds([this] { engine().Step(); });
  if (frameTimes) {
    Renderer& painter = renderer();
    frameTimes->push_back({update, Milliseconds([&] {
                             painter.Draw(phone().size, Renderer::Frame::Live);
                             painter.WaitUntilDrawn();
                           })});
  }
  // The frame in which the game quits still ends normally; the next Step throws.
  if (engine().quitRequested()) game_->Close();
  for (const auto& check : invariants) check(*this);
  if (Time::frame() % kFramesBetweenTextChecks == 0) ReportTextProblems();
}

void Driver::Restart() {
  graphics_.reset();
  game_->Restart();
  Step();
}

void Driver::Wait(float seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& done, float seconds) {
  // `done` is asked before the first frame and again after the last, so zero seconds means one
  // look and no frame.
  for (double frame = 0; !done(); ++frame) {
    if (frame >= FramesIn(seconds)) return false;
    Step();
  }
  return true;
}

Engine& Driver::engine() { return game_->engine(); }

Renderer& Driver::renderer() {
  if (!graphics_) graphics_ = std::make_unique<Graphics>();
  return graphics_->renderer;
}

}  // namespace tb::driver
