/*
 * Builds the desktop services, picks the transport that carries requests to a server, and hands
 * everything out through one Services table. The backend client and each game-server client made
 * later share that one transport. The engine's poll signal drives it every frame and then lets the
 * reminders write their file.
 */
#include "services/desktop/desktop_services.hpp"

#include "engine/engine.hpp"
#include "services/desktop/secret_file.hpp"
#include "services/net/http_transport.hpp"

namespace tb {
namespace {

std::unique_ptr<Transport> MakeTransport(const std::string& homeFolder, const DeviceClock& clock,
                                         const DesktopOptions& options) {
  const GameServerSettings& server = options.settings.gameServer;
  // Without an address the server runs inside the game, with its database under the home folder,
  // and needs no key from the settings.
  if (server.address.empty()) {
    return std::make_unique<EmbeddedTransport>(homeFolder + "/server/store.sqlite", options.embeddedServer,
                                               clock, options.embeddedServerClock);
  }
  // Refusing an address without a scheme here makes the mistake show at start-up and not at the
  // first request.
  if (!server.address.starts_with("http://") && !server.address.starts_with("https://")) {
    throw std::runtime_error("a server's address looks like http://127.0.0.1:7350");
  }
  if (server.key.empty())
    throw std::runtime_error("set TOLLBASTION_SERVER_KEY to the key of " + server.address);
  return std::make_unique<HttpTransport>(server);
}

}  // namespace

// Members are built in the order of their declaration, so the transport exists before the backend
// that refers to it. The table holds pointers to members and its factory captures this object, so
// the object must stay where it was built and outlive its users. The clock is kept by reference
// and must live longer still.
DesktopServices::DesktopServices(const std::string& homeFolder, DeviceClock& clock,
                                 const DesktopOptions& options)
    : device(SecretFileLoad(homeFolder + "/device-id"), options.platform, options.osLevel,
             options.useDesktop),
      platformGames(homeFolder + "/games-account"),
      analytics(homeFolder + "/analytics.log", clock),
      reminders(homeFolder + "/reminders.json"),
      transport_(MakeTransport(homeFolder, clock, options)),
      backend_(*transport_, clock),
      services_{.settings = options.settings,
                .clock = &clock,
                .device = &device,
                .backend = &backend_,
                .platformGames = &platformGames,
                .analytics = &analytics,
                .attribution = &attribution,
                .reminders = &reminders,
                .makeGameServerClient =
                    [this, &clock] { return std::make_unique<LineGameServerClient>(*transport_, clock); },
                .makeAppUpdateClient = [] { return std::make_unique<NoAppUpdate>(); }} {
  Engine::Current().pollServices.Connect(*this, [this] {
    transport_->Poll();
    reminders.Flush();
  });
}

bool DesktopServices::isWaitingForNetwork() const {
  // The cast gives null for the embedded transport, for which the answer is therefore false.
  const auto* http = dynamic_cast<const HttpTransport*>(transport_.get());
  return http && http->isBusy();
}

}  // namespace tb
