// tollbastion-server: the game server as a program of its own, reached over HTTP.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>

#include "server/http_server.hpp"

namespace {

constexpr int kDefaultPort = 7350;

/// Blocked before any thread starts, so that only the main thread's wait sees them.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // Threads inherit the mask of the thread that creates them. Without the block, either signal
  // would take its default action and end the process at once, with no destructor run.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

}  // namespace

int main(int argc, char** argv) {
  std::string store;
  std::string host = "127.0.0.1";
  int port = kDefaultPort;
  tb::server::Settings settings;

  CLI::App options("The Tollbastion game server. It takes its key from TOLLBASTION_SERVER_KEY.");
  options.add_option("--store", store, "The SQLite file of accounts and records")->required();
  options.add_option("--host", host, "The address to listen on")->capture_default_str();
  options.add_option("--port", port, "0 takes any free port")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  options.add_option("--lowest-version", settings.lowestVersion,
                     "Games with a lower version code must update");
  options.add_option("--tester", settings.testers, "The account identifier of a tester; may be repeated");
  // The macro returns from main by itself, both for a bad option and for --help, so nothing below
  // runs in those cases.
  CLI11_PARSE(options, argc, argv);

  const char* key = std::getenv("TOLLBASTION_SERVER_KEY");
  // A variable that is set but empty counts as missing.
  if (!key || !*key) {
    fmt::print(stderr, "tollbastion-server: set TOLLBASTION_SERVER_KEY to the key that games must send\n");
    return EXIT_FAILURE;
  }
  settings.key = key;

  try {
    const sigset_t stopSignals = BlockStopSignals();
    // Declared before the HTTP server, which holds on to it, so that it is destroyed after the
    // HTTP server.
    tb::server::GameServer server(store, std::move(settings));
    const tb::server::HttpServer http(server, host, port);
    // The port comes from the server and not from the option: with --port 0 only the server knows
    // which one it got.
    fmt::print("Listening on http://{}:{}\n", host, http.port());
    // Output to a pipe or a file is buffered and the next step blocks, so without the flush a
    // parent process would not see the port.
    std::fflush(stdout);
    int received = 0;
    // A signal that came during start-up is still pending and ends this wait at once. Leaving the
    // block then destroys both servers.
    sigwait(&stopSignals, &received);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "tollbastion-server: {}\n", failure.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
