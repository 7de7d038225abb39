/*
 * Picks one random damage for a table or a JSON text and returns the new text with a line that
 * tells what was done. Both entry points send one call in five to byte damage, after which the
 * text may not parse at all; the others edit rows, cells or members and put the text together
 * again. All choices come from the one generator, so a seed and an input fix the damage, and a
 * draw that is added, removed or moved changes what later draws give.
 */
#include "tools/mutate/mutator.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/strings.hpp"

namespace tb::mutate {
namespace {

using driver::Json;

// These go into cells as text and through Json::parse as well, so an entry has to be a valid JSON
// number; "nan" here would throw.
constexpr std::string_view kOddNumbers[] = {"0",
                                            "-1",
                                            "1",
                                            "2",
                                            "7",
                                            "15",
                                            "71",
                                            "100",
                                            "-100",
                                            "9999",
                                            "1e9",
                                            "0.5",
                                            "0.0001",
                                            "1e-30",
                                            "1e30",
                                            "-1e30",
                                            "3e38",
                                            "2147483647",
                                            "-2147483648",
                                            "4294967296",
                                            "1000000000",
                                            "253402300799999",
                                            "9223372036854775807"};
constexpr std::string_view kOddWords[] = {"",   " ", "x",   "nan",       "inf",    "\"",       "{0}",
                                          "%s", "&", "a:b", "../../etc", "<size=", "\xff\xfe", "勇者"};
constexpr std::string_view kOddTimes[] = {"0001-01-01T00:00:00",       "9999-12-31T23:59:59.9999999Z",
                                          "1970-01-01T00:00:00Z",      "2026-02-30T00:00:00",
                                          "2027-03-02T09:00:00+14:00", "2026-03-01T00:00:00"};
/// Between the parts of a cell that holds a list.
constexpr std::string_view kListSeparators = "&:|;_";

// Copies the pieces, so that cells stay valid while the line they were cut from is erased or
// swapped.
std::vector<std::string> Pieces(std::string_view text, std::string_view separator) {
  const auto views = Split(text, separator);
  return {views.begin(), views.end()};
}

// Damage may put bytes into a string that are not UTF-8; with the default handler dump would throw
// on them.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

// Needs at least one byte of text, since `at` is drawn below its size. Near the end, erase and
// substr take just what is left.
Mutant Mutator::OfBytes(std::string text) {
  const int at = Below(text.size()), length = 1 + Below(40);
  switch (Below(5)) {
    case 0:
      return {text.substr(0, at), fmt::format("cut off at byte {}", at)};
    case 1:
      return {text.erase(at, length), fmt::format("{} bytes dropped at {}", length, at)};
    case 2:
      return {text.insert(at, text.substr(at, length)), fmt::format("{} bytes doubled at {}", length, at)};
    case 3:
      // A run of brackets nests 20,000 deep, and a run of nines makes one huge number.
      return {text.insert(at, 20'000, OneOf(std::string_view("[{9,\""))),
              fmt::format("a long run at {}", at)};
    default:
      text[at] = static_cast<char>(Below(256));
      return {text, fmt::format("byte {} is {}", at, text[at] & 0xff)};
  }
}

// The parts are views into `cell`, so the distance between the data pointers is the part's offset.
// In "3&5" the part "5" lies at offset 2, and an odd "-1" gives "3&-1". An empty part has nothing
// to replace, so the odd text goes to the end of the cell.
std::string Mutator::OddCell(const std::string& cell) {
  // Most often one part of a list, so that the rest still reads.
  const auto parts = Split(cell, kListSeparators);
  const std::string_view part = OneIn(5) ? std::string_view(cell) : OneOf(parts);
  const std::string_view odd = OneIn(3) ? OneOf(kOddWords) : OneOf(kOddNumbers);
  return part.empty() ? cell + std::string(odd)
                      : std::string(cell).replace(part.data() - cell.data(), part.size(), odd);
}

Mutant Mutator::OfTable(const std::string& text) {
  if (OneIn(5)) return OfBytes(text);

  std::vector<std::string> lines = Pieces(Trim(text), "\n");
  const int row = Below(lines.size()), otherRow = Below(lines.size());
  std::vector<std::string> cells = Pieces(lines[row], ",");
  // Taken before the damage, which may hit this very cell. Byte damage returns earlier and leaves
  // the key empty.
  const std::string rowKey = cells.front();
  std::string change;
  // Rows count from the header as 0, and the header can be hit too. Eight draws in twelve fall to
  // the default and change a single cell.
  switch (Below(12)) {
    case 0:
      lines.erase(lines.begin() + row);
      change = "is dropped";
      break;
    case 1:
      lines.resize(row + 1);
      change = "is the last";
      break;
    case 2:
      lines.insert(lines.begin() + otherRow, std::string(lines[row]));
      change = fmt::format("is repeated as row {}", otherRow);
      break;
    case 3:
      std::swap(lines[row], lines[otherRow]);
      change = fmt::format("changes places with row {}", otherRow);
      break;
    default: {
      const int column = Below(cells.size());
      cells[column] = OneIn(5) ? Pieces(lines[otherRow], ",").at(column) : OddCell(cells[column]);
      // The changed row is put back after this, so a hit on the header is still reported under the
      // column's old name.
      change = fmt::format("has {} = '{}'", Pieces(lines.front(), ",").at(column), cells[column]);
      lines[row] = fmt::format("{}", fmt::join(cells, ","));
    }
  }
  return {fmt::format("{}\n", fmt::join(lines, "\n")), fmt::format("row {} {}", row, change), rowKey};
}

Json Mutator::OddValue(const Json& value) {
  static const Json kOtherTypes =
      Json::parse(R"([null, true, false, 0, "", "1", [], {}, [[]], [null], {"":0}])");
  if (value.is_structured() || OneIn(4)) return OneOf(kOtherTypes);
  if (value.is_boolean()) return !value.get<bool>();
  if (value.is_number()) return Json::parse(OneOf(kOddNumbers));
  // Of the values that parsing yields, only null gets this far.
  if (!value.is_string()) return OneOf(kOddWords);
  const std::string text = value;
  // A time mostly becomes another odd time; one in four is damaged as plain text.
  return ParseDateTime(text) && !OneIn(4) ? std::string(OneOf(kOddTimes)) : OddCell(text);
}

/// Goes down from the top, so that a lone member is hit as often as a long list.
std::string Mutator::ChangeOneValue(Json& root) {
  // In {"a":[5,6]} the walk may enter "a" and stop at its second item, which gives "/a/1 = -1".
  std::string path;
  for (Json* parent = &root; parent->is_structured() && !parent->empty();) {
    const int index = Below(parent->size());
    const auto member = std::next(parent->begin(), index);
    path += "/" + (parent->is_object() ? member.key() : std::to_string(index));
    if (member->is_structured() && !member->empty() && !OneIn(5)) {
      parent = &*member;
    } else if (OneIn(6)) {
      parent->erase(member);
      return path + " is dropped";
    } else if (parent->is_array() && OneIn(3)) {
      // The copy is made first, because the array that holds the member is about to grow.
      parent->insert(parent->end(), 1 + Below(50), Json(*member));
      return path + " is repeated";
    } else {
      *member = OddValue(*member);
      return path + " = " + Dump(*member);
    }
  }
  // Reached only when the root is empty or holds no members, for instance after an earlier change
  // dropped the last one.
  return path;
}

Mutant Mutator::OfJson(Json json) {
  if (OneIn(5)) return OfBytes(Dump(json));
  std::vector<std::string> changes;
  // Later changes work on the result of earlier ones, so a reported path may no longer exist in
  // the final text.
  for (int count = 1 + Below(3); count > 0; --count) changes.push_back(ChangeOneValue(json));
  return {Dump(json), fmt::format("{}", fmt::join(changes, ", "))};
}

}  // namespace tb::mutate
