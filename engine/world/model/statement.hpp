// The grammar of model files: lines of words and options, nested with braces.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace tb {

struct Statement {
  [[noreturn]] void Fail(std::string_view message) const;

  std::string file;
  int line = 0;
  std::string keyword;
  std::vector<std::string> words;
  std::vector<Statement> body;
};

/// The whole file, as the body of a statement with no keyword.
Statement ParseStatements(const std::string& file, std::string_view text);

using Variables = std::map<std::string, std::string, std::less<>>;

/// A statement's words with their variables filled in. Reading one uses it up.
class Options {
 public:
  Options(const Statement& statement, const Variables& variables);

  [[noreturn]] void Fail(std::string_view message) const { statement_.Fail(message); }

  /// The first word, which must be there and be no `key=value`.
  std::string Subject(std::string_view what);
  bool Flag(std::string_view name);
  std::optional<std::string> Text(std::string_view key);
  float Number(std::string_view key, float fallback, float min, float max);
  /// Between `least` and `most` numbers with commas between; none when the option is absent.
  std::vector<float> Numbers(std::string_view key, size_t least, size_t most);
  Vec2 Pair(std::string_view key, Vec2 fallback);
  Vec3 Triple(std::string_view key, Vec3 fallback);
  /// One number for all three, two for width and height, or three.
  Vec3 Size(std::string_view key);
  /// At least `least` points of two or three numbers, with semicolons between; none when it is absent.
  std::vector<Vec3> Points(size_t least, size_t dimensions);
  /// "#RRGGBB" or "#RRGGBBAA", and after it "*0.8" for a darker one.
  Color ToColor(std::string_view text) const;

  /// Every `key=value` not yet read.
  Variables Rest();
  /// Fails on a word that nobody read.
  void ExpectEnd() const;

 private:
  std::vector<float> ToNumbers(std::string_view key, std::string_view text, size_t least, size_t most) const;

  const Statement& statement_;
  std::vector<std::string> words_;
};

}  // namespace tb
