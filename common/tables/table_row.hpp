// One row of a design table, as the records read it. A bad cell is reported with the place where it stands.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/tables/game_csv_reader.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/strings.hpp"

namespace tb {

class TableRow;

/// Ends the load of a table; see LoadTable.
struct TableError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A cell, or a piece of one that holds a list. It must not outlive its row. A getter that cannot give its
/// type throws TableError.
class TableCell {
 public:
  std::string Text() const { return std::string(text_); }
  bool empty() const { return text_.empty(); }
  int Int() const;
  /// Nothing when the text is no integer.
  std::optional<int> IntIfAny() const { return ParseInt(text_); }
  float Float() const;
  /// A member of the enumeration, by its exact name.
  template <NamedEnum E>
  E Enum() const {
    if (auto member = ParseEnum<E>(text_)) return *member;
    Fail("is not a known name");
  }
  /// By its name or its number.
  template <NamedEnum E>
  E EnumOrNumber() const {
    auto member = EnumFromInt<E>(IntIfAny().value_or(-1));
    return member ? *member : Enum<E>();
  }

  /// The pieces between any of the separators; fails when there are fewer than `atLeast`.
  std::vector<TableCell> Split(std::string_view separators, size_t atLeast = 1) const;

  /// Rejects the cell. The problem reads on from its text: "is not above 0".
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  friend class TableRow;
  TableCell(const TableRow& row, std::string_view column, std::string_view whole)
      : row_(&row), column_(column), whole_(whole), text_(whole) {}

  const TableRow* row_;
  std::string_view column_;
  std::string_view whole_;
  std::string_view text_;
};

/// `row["id"].Int()`, `row["quality"].Enum<GameQuality>()`.
class TableRow {
 public:
  TableRow(std::string file, int number, GameCSVReader::Row cells)
      : file_(std::move(file)), number_(number), cells_(std::move(cells)) {}

  /// Every row of a table's text, numbered from 1 below the header.
  static std::vector<TableRow> ReadAll(const std::string& file, std::string_view text);

  /// Throws TableError when the row lacks the column.
  TableCell operator[](std::string_view column) const;

 private:
  friend class TableCell;
  std::string Place(std::string_view column) const;

  std::string file_;
  int number_;
  GameCSVReader::Row cells_;
};

using TableRows = std::vector<TableRow>;

}  // namespace tb
