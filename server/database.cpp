/*
 * Wraps one SQLite connection that is opened and configured once and closed with the object. Run
 * takes a statement through preparing, binding and stepping, and Transaction puts several such
 * runs between BEGIN and COMMIT. Check turns SQLite's error codes into exceptions.
 */
#include "server/database.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <stdexcept>
#include <system_error>

namespace tb::server {
namespace {

constexpr int kBusyTimeoutMs = 2000;

/// SQLite would create the file for everyone to read. Its journal takes the mode of the file.
void CreatePrivately(const std::filesystem::path& file) {
  if (std::filesystem::exists(file)) return;
  const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "store: " + file.string());
  // SQLite takes an empty file for a new database and opens it by name itself, so the descriptor
  // is not needed further.
  close(descriptor);
}

int Bind(sqlite3_stmt* statement, int index, const Database::Parameter& parameter) {
  if (const auto* number = std::get_if<std::int64_t>(&parameter)) {
    return sqlite3_bind_int64(statement, index, *number);
  }
  const auto text = std::get<std::string_view>(parameter);
  // SQLITE_STATIC makes no copy, so the text must live until the statement is finalized. An empty
  // view may hold a null pointer, which would bind NULL in place of an empty text.
  return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
  Database::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    // The text is fetched before its length, since fetching may convert the value and change its
    // size. NULL becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
  }
  return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
  CreatePrivately(file);
  sqlite3* connection = nullptr;
  const int code = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
  // Ownership is taken before the check: a failed open usually still gives a connection, which
  // holds the error message and must be closed.
  connection_.reset(connection);
  Check(code);
  sqlite3_busy_timeout(connection, kBusyTimeoutMs);
  Run("PRAGMA journal_mode = WAL");
  // In WAL mode, FULL syncs the log at each commit; NORMAL could lose the latest commits in a
  // power cut.
  Run("PRAGMA synchronous = FULL");
  Run("PRAGMA foreign_keys = ON");
}

std::optional<Database::Row> Database::Run(const char* sql, std::initializer_list<Parameter> parameters) {
  sqlite3_stmt* prepared = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &prepared, nullptr));
  // Finalizes the statement also when binding or stepping throws.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

  int index = 0;
  for (const Parameter& parameter : parameters) Check(Bind(prepared, ++index, parameter));

  std::optional<Row> first;
  int code;
  // Later rows are stepped over, not skipped, because a statement has done all its work only at
  // SQLITE_DONE.
  while ((code = sqlite3_step(prepared)) == SQLITE_ROW) {
    if (!first) first = ReadRow(prepared);
  }
  Check(code);
  return first;
}

void Database::Transaction(const std::function<void()>& work) {
  // IMMEDIATE takes the write lock at once, so a busy database shows before `work` runs and not at
  // its first change.
  Run("BEGIN IMMEDIATE");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    // Some failures have rolled back by themselves.
    if (!sqlite3_get_autocommit(connection_.get())) Run("ROLLBACK");
    throw;
  }
}

void Database::Check(int code) const {
  if (code == SQLITE_OK || code == SQLITE_DONE) return;
  throw std::runtime_error(fmt::format("store: {}", sqlite3_errmsg(connection_.get())));
}

}  // namespace tb::server
