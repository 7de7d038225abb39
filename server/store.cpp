/*
 * Keeps accounts, identities and sessions in three SQL tables. Device secrets, identity secrets
 * and session tokens pass through SecretHash on the way in and again in each lookup, so a row is
 * found by comparing hashes. Identities and sessions point to an account by its id, while records
 * are read and written by the account's name. Expiry depends on the time that the caller passes
 * in, as no clock is read here.
 */
#include "server/store.hpp"

#include "server/secrets.hpp"

namespace tb::server {
namespace {

// As hexadecimal text this is 32 characters.
constexpr std::size_t kAccountIdBytes = 16;
// As hexadecimal text this is 12 characters. The table demands that names be unique.
constexpr std::size_t kAccountNameBytes = 6;

constexpr const char* kTables[] = {
    R"(CREATE TABLE IF NOT EXISTS accounts (
         id TEXT PRIMARY KEY,
         name TEXT NOT NULL UNIQUE,
         owner_hash TEXT,
         record TEXT))",
    R"(CREATE TABLE IF NOT EXISTS identities (
         kind TEXT NOT NULL,
         secret_hash TEXT NOT NULL,
         account TEXT NOT NULL REFERENCES accounts,
         PRIMARY KEY (kind, secret_hash)))",
    R"(CREATE TABLE IF NOT EXISTS sessions (
         token_hash TEXT PRIMARY KEY,
         account TEXT NOT NULL REFERENCES accounts,
         expires INTEGER NOT NULL))",
};

// Reads columns by position, so a query whose row comes here must select the id first and the name
// second.
std::optional<Account> ToAccount(const std::optional<Database::Row>& row) {
  if (!row) return std::nullopt;
  return Account{.id = (*row)[0], .name = (*row)[1]};
}

}  // namespace

Store::Store(const std::filesystem::path& file) : database_(file) {
  database_.Transaction([&] {
    // IF NOT EXISTS lets this run at every start. It also means that a changed column list here
    // does not alter a table that is already in the file.
    for (const char* table : kTables) database_.Run(table);
  });
}

std::optional<Account> Store::AccountFind(Identity identity) {
  return ToAccount(database_.Run(
      "SELECT id, name FROM identities JOIN accounts ON account = id WHERE kind = ? AND secret_hash = ?",
      {identity.kind, SecretHash(identity.secret)}));
}

Account Store::AccountCreate(Identity identity) {
  const Account account{.id = RandomHex(kAccountIdBytes), .name = RandomHex(kAccountNameBytes)};
  // The account and its first identity belong together: an account without an identity could not
  // be found by AccountFind.
  database_.Transaction([&] {
    database_.Run("INSERT INTO accounts (id, name) VALUES (?, ?)", {account.id, account.name});
    IdentityAdd(account, identity);
  });
  return account;
}

// An account may have several identities, but the primary key lets one kind and secret lead to a
// single account only.
void Store::IdentityAdd(const Account& account, Identity identity) {
  database_.Run("INSERT INTO identities VALUES (?, ?, ?)",
                {identity.kind, SecretHash(identity.secret), account.id});
}

std::string Store::SessionCreate(const Account& account, std::int64_t now, std::int64_t expires) {
  std::string token = RandomHex();
  database_.Transaction([&] {
    // Old sessions are cleared whenever a new one is made. The condition is the exact opposite of
    // the one in SessionFind: a session that expires at 5000 is found at 4999 and is gone at 5000.
    database_.Run("DELETE FROM sessions WHERE expires <= ?", {now});
    database_.Run("INSERT INTO sessions VALUES (?, ?, ?)", {SecretHash(token), account.id, expires});
  });
  // The table has only the hash, so the token cannot be had from the store again.
  return token;
}

std::optional<Account> Store::SessionFind(std::string_view token, std::int64_t now) {
  return ToAccount(database_.Run(
      "SELECT id, name FROM sessions JOIN accounts ON account = id WHERE token_hash = ? AND expires > ?",
      {SecretHash(token), now}));
}

void Store::SessionsEnd() { database_.Run("DELETE FROM sessions"); }

void Store::OwnerSet(const Account& account, std::string_view deviceId) {
  // Replaces the earlier owner, who from then on fails IsOwner.
  database_.Run("UPDATE accounts SET owner_hash = ? WHERE id = ?", {SecretHash(deviceId), account.id});
}

// A new account's owner_hash is NULL, which equals nothing in SQL, so the answer is false for
// every device until OwnerSet has run.
bool Store::IsOwner(const Account& account, std::string_view deviceId) {
  return database_
      .Run("SELECT 1 FROM accounts WHERE id = ? AND owner_hash = ?", {account.id, SecretHash(deviceId)})
      .has_value();
}

// Gives nothing both for an unknown name and for an account that has no record yet.
std::optional<std::string> Store::RecordGet(std::string_view accountName) {
  const auto row =
      database_.Run("SELECT record FROM accounts WHERE name = ? AND record IS NOT NULL", {accountName});
  if (!row) return std::nullopt;
  return row->front();
}

// Creates no account: with an unknown name the update matches no row and nothing is stored.
void Store::RecordPut(std::string_view accountName, std::string_view record) {
  database_.Run("UPDATE accounts SET record = ? WHERE name = ?", {record, accountName});
}

}  // namespace tb::server
