/*
 * Owns the application and rebuilds it on a restart, while the folder, the clock and the options
 * stay. Start makes a fresh application each time, so whatever must survive in the old one is
 * copied out beforehand. The build switches are global: they are replaced once the game is set up
 * and put back when it goes.
 */
#include "tools/driver/game.hpp"

#include <thread>

#include "app/game_manager.hpp"
#include "common/preference_keys.hpp"
#include "engine/assets/files.hpp"
#include "engine/assets/preferences.hpp"
#include "tools/driver/driver.hpp"

namespace tb::driver {
namespace {

void Apply(const BuildSwitches& switches) {
  GameCommon::PUBLISH_TYPE = switches.publishType;
  GameCommon::IS_GAME_SERVER = switches.gameServer;
  GameCommon::TEST_TEMP_LOGIN_CHECK = switches.tempLoginCheck;
  GameCommon::QORDA_TEST = switches.qordaTest;
}

ApplicationOptions ApplicationOptionsFor(const Options& options, const HomeFolder& home) {
  return {.engine = {.dataFolder = options.data.empty() ? FolderBesideProgram("data") : options.data,
                     .homeFolder = home.path(),
                     .seed = options.seed,
                     .aspect = PhoneShape(options.size).aspect(),
                     .systemLanguage = options.systemLanguage},
          .services = {.settings = options.settings,
                       .platform = options.platform,
                       .osLevel = options.osLevel,
                       .embeddedServer = {.lowestVersion = options.lowestVersion,
                                          .everyoneIsTester = options.tester}}};
}

}  // namespace

Game::Game(const Options& options)
    : options_(options), home_(options.home), clock_(options.time, options.utcOffset) {
  // The preferences and the embedded server exist only once this has run. The language and the
  // record are still in place before the first frame, which the Driver runs after this
  // constructor.
  Start();
  if (options.language) engine().preferences().SetInt(kPrefLanguage, *options.language);
  if (options.record) embedded().server().RecordPut(GuestAccount(), *options.record);
  // Comes last because the steps above can throw, and a constructor that throws runs no destructor
  // to put the switches back.
  Apply(options.build);
}

Game::~Game() {
  // The application is destroyed first, while the switches it ran with still hold.
  application_.reset();
  Apply(builtIn_);
}

void Game::Start() {
  // emplace destroys the old application before it builds the new one, so two never share the
  // folder and the clock.
  application_.emplace(ApplicationOptionsFor(options_, home_), clock_);
  closed_ = false;
  // The signal belongs to the application just made, so every start has to connect again.
  desktop().analytics.logged.Connect(*this, [this](const std::string& name) { events.push_back(name); });
  // With a scene in the options the application is built but not started; the Driver puts that
  // scene on stage instead.
  if (!options_.scene) application_->Start();
}

void Game::Close() {
  // The flag is set before the call, so a second Close returns at once even while the first is
  // still running.
  if (!std::exchange(closed_, true)) application_->Close([this] { LetFramePass(); });
}

void Game::Restart() {
  // Taken by value, because Start destroys the transport that holds it.
  const ServerFault fault = desktop().embedded() ? embedded().fault : ServerFault{};
  Start();
  if (desktop().embedded()) embedded().fault = fault;
}

void Game::LetFramePass() {
  clock_.FrameAdd();
  // A server outside the process answers in real time.
  if (desktop().isWaitingForNetwork()) std::this_thread::sleep_for(std::chrono::duration<float>(Time::kStep));
}

GameManager& Game::manager() {
  if (!GameManager::Instance) throw Failure("the game is not running");
  return *GameManager::Instance;
}

EmbeddedTransport& Game::embedded() {
  if (!desktop().embedded()) throw Failure("this needs the embedded server");
  return *desktop().embedded();
}

std::optional<std::string> Game::StoredRecord() {
  // With no player id in the preferences, the record looked up is that of the device's guest.
  const std::string signedIn = engine().preferences().GetString(kPrefPlayerId);
  return embedded().server().RecordGet(signedIn.empty() ? GuestAccount() : signedIn);
}

std::string Game::GuestAccount() {
  return embedded().server().AccountEnsure(
      {server::kDeviceIdentity, desktop().device.facts().uniqueIdentifier});
}

}  // namespace tb::driver
