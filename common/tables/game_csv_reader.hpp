// The reader of the design tables' text: comma- or tab-separated lines, the first naming the columns.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tb {

/// Where the tables stand in the data folder.
inline constexpr char kTablesFolder[] = "tables/";

/// A comma between double quotes does not split. In a cell, "<br>" stands for a line break and "<c>" for a
/// comma, and backslashes are dropped. A line whose first cell is empty is skipped.
class GameCSVReader {
 public:
  /// Cells by column name; a short line lacks its last columns.
  using Row = std::map<std::string, std::string, std::less<>>;

  GameCSVReader() = delete;

  /// Empty lines and repeats of an earlier line are left out.
  static std::vector<Row> ReadText(std::string_view text);
  /// A text resource, by its path without the extension. Repeated lines are kept.
  static std::vector<Row> Read(std::string_view file);
  /// A file of the tables' folder. Repeated lines are kept.
  static std::vector<Row> ReadStream(std::string_view file);
};

}  // namespace tb
