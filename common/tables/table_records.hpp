// The records of one design table, in file order.
#pragma once

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "common/tables/table_row.hpp"

namespace tb {

/// Screens and units point at records, so a record never moves and lives as long as its table: loading again
/// only takes the old records out of sight.
template <class Record>
class TableRecords {
 public:
  TableRecords() = default;
  TableRecords(const TableRecords&) = delete;
  TableRecords& operator=(const TableRecords&) = delete;

  auto begin() { return records_.begin() + first_; }
  auto begin() const { return records_.begin() + first_; }
  auto end() { return records_.end(); }
  auto end() const { return records_.end(); }
  int size() const { return static_cast<int>(records_.size()) - first_; }
  bool empty() const { return size() == 0; }
  Record& operator[](int index) { return records_.at(first_ + index); }
  const Record& operator[](int index) const { return records_.at(first_ + index); }

  /// The first record with that id, or null.
  template <class Id>
  const Record* Find(const Id& id) const {
    auto found = std::find_if(begin(), end(), [&](const Record& record) { return record.id == id; });
    return found == end() ? nullptr : &*found;
  }
  template <class Id>
  Record* Find(const Id& id) {
    return const_cast<Record*>(std::as_const(*this).Find(id));
  }

  /// The records that pass a test, in order.
  template <class Test>
  std::vector<Record*> Where(Test test) {
    return Select<Record>(*this, test);
  }
  template <class Test>
  std::vector<const Record*> Where(Test test) const {
    return Select<const Record>(*this, test);
  }

  void Clear() { first_ = static_cast<int>(records_.size()); }

  template <class... Args>
  Record& Add(Args&&... args) {
    return records_.emplace_back(std::forward<Args>(args)...);
  }

  /// Replaces the table by one record a row. The records before a bad row stay.
  void Rebuild(const TableRows& rows) {
    Clear();
    for (const TableRow& row : rows) Add(row);
  }

  /// The same for a table keyed by its "id" column.
  void RebuildKeyed(const TableRows& rows) {
    Clear();
    for (const TableRow& row : rows) {
      Record record(row);
      if (Find(record.id)) row["id"].Fail("is the id of an earlier row");
      Add(std::move(record));
    }
  }

 private:
  template <class Found, class Table, class Test>
  static std::vector<Found*> Select(Table& table, Test test) {
    std::vector<Found*> found;
    for (Found& record : table) {
      if (test(record)) found.push_back(&record);
    }
    return found;
  }

  std::deque<Record> records_;
  int first_ = 0;
};

}  // namespace tb
