// A SQLite file, spoken to through bound parameters only. Every failure throws a std::runtime_error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace tb::server {

class Database {
 public:
  using Parameter = std::variant<std::string_view, std::int64_t>;
  using Row = std::vector<std::string>;

  /// Creates a missing file, readable by its owner alone.
  explicit Database(const std::filesystem::path& file);

  /// Runs one statement to its end and gives its first row. Outside a transaction, a change is on disk on
  /// return.
  std::optional<Row> Run(const char* sql, std::initializer_list<Parameter> parameters = {});
  /// Commits all that `work` changes, or nothing if it throws.
  void Transaction(const std::function<void()>& work);

 private:
  void Check(int code) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace tb::server
