/*
 * Fetches files strictly in turn, parses each into rows, and builds only when all have arrived. A
 * failed fetch ends the task before the build, so the table in use is left as it was.
 */
#include "common/tables/table_loader.hpp"

#include "engine/assets/files.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"

namespace tb {

Task LoadTable(std::string file, std::function<void(const TableRows&)> build, TableCallback callback) {
  // One name goes in, so there is exactly one table for front() to give.
  return LoadTables(
      {std::move(file)}, [build](const std::vector<TableRows>& tables) { build(tables.front()); },
      std::move(callback));
}

Task LoadTables(std::vector<std::string> files, std::function<void(const std::vector<TableRows>&)> build,
                TableCallback callback) {
  std::vector<TableRows> tables;
  for (const std::string& file : files) {
    const FileRequest request = Engine::Current().files().Fetch(kTablesFolder + file);
    const Wait arrival = request.Done();
    co_await arrival;
    if (!request.ok()) {
      Log::Error("{}", request.error());
      callback(false);
      co_return;
    }
    tables.push_back(TableRow::ReadAll(file, request.text()));
  }

  bool built = true;
  try {
    build(tables);
  } catch (const TableError& error) {
    Log::Error("{}", error.what());
    built = false;
  }
  // Called outside the try block, so a TableError thrown by the callback is not taken for a failed
  // build and reported a second time.
  callback(built);
}

}  // namespace tb
