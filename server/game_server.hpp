// A small stand-in for the servers behind the game: it signs players in, tells the time and keeps their
// records.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "server/protocol.hpp"
#include "server/store.hpp"

namespace tb::server {

/// Milliseconds since 1970, UTC.
using Clock = std::function<std::int64_t()>;
std::int64_t SystemTime();

struct Settings {
  /// Every request must carry it.
  std::string key;
  /// Games with a lower version code are told to update.
  std::int64_t lowestVersion = 0;
  /// The names of the accounts that get the tester flag.
  std::vector<std::string> testers;
  bool everyoneIsTester = false;
  std::chrono::seconds sessionLife = std::chrono::hours(2);
};

/// Safe to call from several threads.
class GameServer {
 public:
  /// Throws a std::runtime_error when there is no key or the store cannot be opened.
  GameServer(const std::filesystem::path& storeFile, Settings settings, Clock clock = SystemTime);

  /// A request that is refused changes nothing; one that succeeds is on disk.
  Response Handle(const Request& request);

  // For whoever runs the server; no request reaches these.

  /// The name of the identity's account, which is created if need be.
  std::string AccountEnsure(Identity identity);
  std::optional<std::string> RecordGet(std::string_view accountName);
  void RecordPut(std::string_view accountName, std::string_view record);
  void SessionsEnd();

 private:
  class Body;

  std::string Route(const Request& request);
  Account SessionAccount(const Request& request);

  std::string Authenticate(const Body& body);
  std::string Link(const Api& api, const Account& account, const Body& body);
  std::string Call(std::string_view procedure, const Account& account, const Body& body);
  std::string Login(const Account& account, const Body& body);
  std::string Save(const Account& account, const Body& body);
  std::string Time(const Account& account, const Body& body);

  bool IsOutdated(const Body& body) const;
  bool IsTester(const Account& account) const;

  const Settings settings_;
  const Clock clock_;
  std::mutex mutex_;
  Store store_;
};

}  // namespace tb::server
