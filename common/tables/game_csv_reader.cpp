/*
 * Parses delimited text into rows keyed by column name. The three readers all end in Parse, which
 * cuts the text into lines, takes the first as the header and matches the cells of the others to
 * it by position. Text handed in directly loses its repeated lines, while the two file readers
 * keep theirs. A missing file gives an error in the log and no rows.
 */
#include "common/tables/game_csv_reader.hpp"

#include <algorithm>
#include <unordered_set>

#include "engine/assets/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/engine.hpp"

namespace tb {
namespace {

using Pieces = std::vector<std::string_view>;
using Rows = std::vector<GameCSVReader::Row>;

enum class Repeats { Drop, Keep };

constexpr char kQuote = '"';
/// Taken off both ends of a cell.
constexpr char TRIM_CHARS = kQuote;

/// A comma splits when an even number of quotes follows it on its line.
Pieces SplitCells(std::string_view line) {
  Pieces cells;
  // Counting down from the total spares a second scan. In a,"b,c",d the three commas have 2, 1 and
  // 0 quotes ahead, so the middle one does not split.
  auto quotesAhead = std::ranges::count(line, kQuote);
  size_t start = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == kQuote) --quotesAhead;
    if (line[i] != ',' || quotesAhead % 2 != 0) continue;
    cells.push_back(line.substr(start, i - start));
    start = i + 1;
  }
  // The last cell has no comma after it. Even an empty line gives one cell, so Parse can call
  // front().
  cells.push_back(line.substr(start));
  return cells;
}

std::string Clean(std::string_view cell) {
  while (cell.starts_with(TRIM_CHARS)) cell.remove_prefix(1);
  while (cell.ends_with(TRIM_CHARS)) cell.remove_suffix(1);
  return ReplaceAll(ReplaceAll(ReplaceAll(cell, "\\", ""), "<br>", "\n"), "<c>", ",");
}

Pieces DistinctFilledLines(const Pieces& lines) {
  Pieces distinct;
  std::unordered_set<std::string_view> seen;
  for (std::string_view line : lines) {
    if (!line.empty() && seen.insert(line).second) distinct.push_back(line);
  }
  return distinct;
}

Rows Parse(std::string_view tabbedText, Repeats repeats) {
  // The lines, header and cells below are views into this string, so it must live until the rows
  // hold their own copies.
  const std::string text = ReplaceAll(tabbedText, "\t", ",");
  // A two-character line break leaves an empty line between its halves, and empty lines make no rows.
  Pieces lines = Split(text, "\r\n");
  if (repeats == Repeats::Drop) lines = DistinctFilledLines(lines);
  if (lines.empty()) return {};

  const Pieces header = SplitCells(lines.front());
  Rows rows;
  for (size_t i = 1; i < lines.size(); ++i) {
    const Pieces cells = SplitCells(lines[i]);
    if (cells.front().empty()) continue;
    auto& row = rows.emplace_back();
    // Cells beyond the last named column are dropped: with three columns, a line of five cells
    // keeps its first three.
    for (size_t j = 0; j < std::min(header.size(), cells.size()); ++j) {
      row[std::string(header[j])] = Clean(cells[j]);
    }
  }
  return rows;
}

Rows ParseFile(const std::string& path) {
  const ShippedFiles& files = Engine::Current().files();
  if (auto text = files.Read(path)) return Parse(*text, Repeats::Keep);
  Log::Error("File not found: {}", files.FullPath(path));
  return {};
}

}  // namespace

Rows GameCSVReader::ReadText(std::string_view text) { return Parse(text, Repeats::Drop); }

Rows GameCSVReader::Read(std::string_view file) { return ParseFile(std::string(file) + ".csv"); }

Rows GameCSVReader::ReadStream(std::string_view file) { return ParseFile(kTablesFolder + std::string(file)); }

}  // namespace tb
