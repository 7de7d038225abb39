// What the server remembers: accounts with their records, the identities that lead to them, and sessions.
// Secrets come in as they are and are kept only as hashes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/database.hpp"

namespace tb::server {

struct Account {
  std::string id;
  /// Short enough to read out: the game shows it to the player.
  std::string name;
};

struct Identity {
  std::string_view kind;
  std::string_view secret;
};

class Store {
 public:
  explicit Store(const std::filesystem::path& file);

  std::optional<Account> AccountFind(Identity identity);
  Account AccountCreate(Identity identity);
  void IdentityAdd(const Account& account, Identity identity);

  /// Gives the session's token. Times are milliseconds since 1970.
  std::string SessionCreate(const Account& account, std::int64_t now, std::int64_t expires);
  std::optional<Account> SessionFind(std::string_view token, std::int64_t now);
  void SessionsEnd();

  /// One device at a time may change an account's record.
  void OwnerSet(const Account& account, std::string_view deviceId);
  bool IsOwner(const Account& account, std::string_view deviceId);

  std::optional<std::string> RecordGet(std::string_view accountName);
  void RecordPut(std::string_view accountName, std::string_view record);

 private:
  Database database_;
};

}  // namespace tb::server
