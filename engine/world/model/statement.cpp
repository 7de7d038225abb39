/*
 * Turns the text of a model file into a tree of statements, then hands out the words of one
 * statement piece by piece. The parser keeps a stack of open blocks and moves a block into its
 * parent's body when its brace closes. Options copies a statement's words with the variables
 * filled in, and its readers remove what they find. Whatever is left at ExpectEnd is an error, so
 * that call has to come after the reads. Errors carry the statement's own file and line.
 */
#include "engine/world/model/statement.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/assets/files.hpp"
#include "engine/core/strings.hpp"

namespace tb {
namespace {

// The root counts as one of these, so a statement inside 31 braces passes and one inside 32 fails.
constexpr size_t kDeepestBraces = 32;
constexpr float kLargestNumber = 10000;

// A name runs on over letters and digits and ends at anything else. With w as 3, "size=$w,2"
// becomes "size=3,2".
std::string FillIn(std::string word, const Variables& variables, const Statement& statement) {
  for (size_t start = word.find('$'); start != std::string::npos; start = word.find('$', start)) {
    size_t end = start + 1;
    while (end < word.size() && std::isalnum(static_cast<unsigned char>(word[end]))) ++end;
    const auto variable = variables.find(word.substr(start + 1, end - start - 1));
    if (variable == variables.end()) statement.Fail("unknown variable " + word.substr(start, end - start));
    word.replace(start, end - start, variable->second);
    // Going on behind the inserted value leaves a $ inside it as it is, so a variable that names
    // itself cannot loop for ever.
    start += variable->second.size();
  }
  return word;
}

}  // namespace

void Statement::Fail(std::string_view message) const { throw AssetError(file, line, message); }

Statement ParseStatements(const std::string& file, std::string_view text) {
  std::vector<Statement> open{{file}};
  int line = 0;
  for (const std::string_view row : Split(text, "\n")) {
    ++line;
    auto words = Words(row.substr(0, row.find("//")));
    if (words.empty()) continue;
    // The brace must be the last word and have another before it. A { alone on its line becomes an
    // ordinary keyword and opens nothing.
    const bool opens = words.size() > 1 && words.back() == "{";
    if (opens) words.pop_back();
    Statement statement{file, line, std::string(words[0]), {words.begin() + 1, words.end()}};
    if (statement.keyword == "}") {
      if (open.size() == 1) statement.Fail("this } closes nothing");
      if (opens || words.size() > 1) statement.Fail("a } stands alone on its line");
      // The finished block takes the place of the } and is pushed into its parent's body below. It
      // keeps the line on which it was opened.
      statement = std::move(open.back());
      open.pop_back();
    }
    if (open.size() > kDeepestBraces) statement.Fail("too many braces within braces");
    (opens ? open : open.back().body).push_back(std::move(statement));
  }
  if (open.size() > 1) open.back().Fail("this { is never closed");
  return std::move(open.front());
}

// Holds a reference to the statement for its errors, so the statement must outlive these options.
// The variables are needed only during construction.
Options::Options(const Statement& statement, const Variables& variables) : statement_(statement) {
  for (const std::string& word : statement.words) words_.push_back(FillIn(word, variables, statement));
}

std::string Options::Subject(std::string_view what) {
  if (words_.empty() || words_[0].find('=') != std::string::npos) {
    Fail(fmt::format("{} needs {} first", statement_.keyword, what));
  }
  std::string subject = std::move(words_[0]);
  words_.erase(words_.begin());
  return subject;
}

bool Options::Flag(std::string_view name) { return std::erase(words_, name) > 0; }

// Takes the first match. A second word with the same key stays behind, where ExpectEnd can reject
// it.
std::optional<std::string> Options::Text(std::string_view key) {
  const std::string prefix = std::string(key) + '=';
  const auto word = std::ranges::find_if(words_, [&](const auto& each) { return each.starts_with(prefix); });
  if (word == words_.end()) return std::nullopt;
  std::string text = word->substr(prefix.size());
  words_.erase(word);
  return text;
}

float Options::Number(std::string_view key, float fallback, float min, float max) {
  const auto numbers = Numbers(key, 1, 1);
  if (numbers.empty()) return fallback;
  if (numbers[0] < min || numbers[0] > max) Fail(fmt::format("{} goes from {} to {}", key, min, max));
  return numbers[0];
}

std::vector<float> Options::Numbers(std::string_view key, size_t least, size_t most) {
  const auto text = Text(key);
  return text ? ToNumbers(key, *text, least, most) : std::vector<float>();
}

Vec2 Options::Pair(std::string_view key, Vec2 fallback) {
  const auto n = Numbers(key, 2, 2);
  return n.empty() ? fallback : Vec2(n[0], n[1]);
}

Vec3 Options::Triple(std::string_view key, Vec3 fallback) {
  const auto n = Numbers(key, 3, 3);
  return n.empty() ? fallback : Vec3(n[0], n[1], n[2]);
}

Vec3 Options::Size(std::string_view key) {
  const auto n = Numbers(key, 1, 3);
  if (n.empty()) return Vec3(1);
  if (std::ranges::min(n) <= 0) Fail(fmt::format("{} must be above 0", key));
  // Missing numbers repeat the first: 2 gives 2, 2, 2, while 2,3 gives 2, 3, 2.
  return {n[0], n[n.size() > 1 ? 1 : 0], n[n.size() > 2 ? 2 : 0]};
}

std::vector<Vec3> Options::Points(size_t least, size_t dimensions) {
  const auto text = Text("points");
  if (!text) return {};
  std::vector<Vec3> points;
  for (const std::string_view point : Split(*text, ";")) {
    // ToNumbers fails unless it finds exactly `dimensions` numbers, so n[2] exists whenever it is
    // read.
    const auto n = ToNumbers("each point", point, dimensions, dimensions);
    points.emplace_back(n[0], n[1], dimensions == 3 ? n[2] : 0);
  }
  if (points.size() < least) Fail(fmt::format("{} needs {} points or more", statement_.keyword, least));
  return points;
}

Color Options::ToColor(std::string_view text) const {
  const auto factors = Split(text, "*");
  // Text without a leading # and text that FromHex turns down end in the same error below.
  std::optional<Color> color = text.starts_with('#') ? Color::FromHex(factors[0]) : std::nullopt;
  if (!color) Fail(fmt::format("\"{}\" is no colour", text));
  for (size_t i = 1; i < factors.size(); ++i) {
    const float factor = ToNumbers("a colour's factor", factors[i], 1, 1)[0];
    color = *color * Color{factor, factor, factor};
  }
  return *color;
}

Variables Options::Rest() {
  Variables rest;
  // The predicate fills the map while it removes words. It splits at the first =, so a=b=c stores
  // b=c under a.
  std::erase_if(words_, [&](const std::string& word) {
    const size_t equals = word.find('=');
    if (equals != std::string::npos) rest[word.substr(0, equals)] = word.substr(equals + 1);
    return equals != std::string::npos;
  });
  return rest;
}

void Options::ExpectEnd() const {
  if (!words_.empty()) Fail(fmt::format("{} does not take \"{}\"", statement_.keyword, words_[0]));
}

std::vector<float> Options::ToNumbers(std::string_view key, std::string_view text, size_t least,
                                      size_t most) const {
  std::vector<float> numbers;
  for (const std::string_view piece : Split(text, ",")) {
    const auto number = ParseFloat(piece);
    if (!number || std::abs(*number) > kLargestNumber)
      Fail(fmt::format("{}: \"{}\" is no usable number", key, piece));
    numbers.push_back(*number);
  }
  if (numbers.size() < least || numbers.size() > most) {
    Fail(least == most ? fmt::format("{} takes {} numbers", key, least)
                       : fmt::format("{} takes {} to {} numbers", key, least, most));
  }
  return numbers;
}

}  // namespace tb
