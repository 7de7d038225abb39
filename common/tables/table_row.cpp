/*
 * Splits a table's text into numbered rows and converts their cells on demand. A cell only views
 * text that its row holds, and carries the row and column along so that a failed conversion can
 * say where it happened.
 */
#include "common/tables/table_row.hpp"

#include <fmt/core.h>

namespace tb {

int TableCell::Int() const {
  if (auto number = ParseInt(text_)) return *number;
  Fail("is not an integer");
}

float TableCell::Float() const {
  if (auto number = ParseFloat(text_)) return *number;
  Fail("is not a number");
}

std::vector<TableCell> TableCell::Split(std::string_view separators, size_t atLeast) const {
  std::vector<TableCell> pieces;
  // Each piece begins as a copy of this cell and only its text is narrowed, so it still knows its
  // row, its column and the whole cell.
  for (std::string_view piece : tb::Split(text_, separators)) pieces.emplace_back(*this).text_ = piece;
  if (pieces.size() < atLeast) {
    Fail(fmt::format("has fewer than {} parts separated by \"{}\"", atLeast, separators));
  }
  return pieces;
}

void TableCell::Fail(std::string_view problem) const {
  // A bad piece "x" of the cell "1,x" is reported as "x" in "1,x"; an unsplit cell is quoted once.
  const std::string within = text_ == whole_ ? "" : fmt::format(" in \"{}\"", whole_);
  throw TableError(fmt::format("{}: \"{}\"{} {}", row_->Place(column_), text_, within, problem));
}

TableRows TableRow::ReadAll(const std::string& file, std::string_view text) {
  TableRows rows;
  for (auto& cells : GameCSVReader::ReadText(text)) {
    rows.emplace_back(file, static_cast<int>(rows.size()) + 1, std::move(cells));
  }
  return rows;
}

TableCell TableRow::operator[](std::string_view column) const {
  const auto cell = cells_.find(column);
  if (cell == cells_.end()) throw TableError(Place(column) + ": the cell is missing");
  // The column name comes from the row's map, not from the argument, which may be gone before the
  // cell is.
  return {*this, cell->first, cell->second};
}

std::string TableRow::Place(std::string_view column) const {
  return fmt::format("{} row {} column \"{}\"", file_, number_, column);
}

}  // namespace tb
