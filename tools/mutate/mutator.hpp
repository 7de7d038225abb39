// Damages a table or a JSON text, as a careless hand, a bad disk or a hostile server would.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.hpp"
#include "tools/driver/driver.hpp"

namespace tb::mutate {

struct Mutant {
  std::string text;
  /// What was done, for the report of a failure.
  std::string change;
  /// Of a table: the first cell of the row that was hit, so that a trial can go where it matters.
  std::string rowKey;
};

class Mutator {
 public:
  explicit Mutator(std::uint64_t seed) : random_(seed) {}

  Mutant OfTable(const std::string& text);
  Mutant OfJson(driver::Json json);

  /// From 0 up to but not including `count`.
  int Below(std::size_t count) { return random_.Range(0, static_cast<int>(count)); }
  bool OneIn(int count) { return Below(count) == 0; }
  template <class List>
  const auto& OneOf(const List& list) {
    return list[Below(std::size(list))];
  }

 private:
  Mutant OfBytes(std::string text);
  std::string OddCell(const std::string& cell);
  driver::Json OddValue(const driver::Json& value);
  std::string ChangeOneValue(driver::Json& root);

  Random random_;
};

}  // namespace tb::mutate
