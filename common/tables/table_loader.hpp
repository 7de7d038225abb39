// How every design table is loaded: fetch its file, build its records, report once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/tables/table_row.hpp"
#include "engine/scene/task.hpp"

namespace tb {

/// Told once whether a table was loaded.
using TableCallback = std::function<void(bool)>;

/// Fetches a file of the tables' folder and hands its rows to `build`. A failed fetch, or a TableError out of
/// `build`, is logged and reported as false. A table changes only inside `build`, all in one frame, so two
/// loads that overlap never see each other's half-built table.
Task LoadTable(std::string file, std::function<void(const TableRows&)> build, TableCallback callback);

/// The same for a table joined from several files, which are fetched one after another.
Task LoadTables(std::vector<std::string> files, std::function<void(const std::vector<TableRows>&)> build,
                TableCallback callback);

}  // namespace tb
