/*
 * Checks the CSV reader against hand-written samples and against a second, slower reader built
 * from regular expressions. Both readers get the same random texts and must return equal rows.
 * Further cases cover a very long line, which the patterns are not meant for, and reading from
 * files, which keeps repeated lines where reading from text drops them.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <regex>

#include "common/tables/game_csv_reader.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "tests/common/table_fixture.hpp"

namespace tb {
namespace {

using Rows = std::vector<GameCSVReader::Row>;

// Returns the pieces between the matches, empty ones included, so the result has at least one
// piece even for an empty text.
std::vector<std::string> SplitByPattern(const std::string& text, const std::regex& pattern) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
    pieces.push_back(text.substr(start, match->position() - start));
    start = match->position() + match->length();
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

/// The table format as regular expressions: plain to read, but only good for short lines.
Rows ReadByPatterns(std::string text) {
  static const std::regex LINE_SPLIT_RE("\r\n|\n\r|\n|\r");
  // A comma splits only if an even number of quotes follows it in the line. In a,"b,c",d the comma
  // after b has one quote behind it and stays.
  static const std::regex SPLIT_RE(R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))");
  // The order matters: backslashes go first, so a tag that they interrupted is still replaced by
  // the later patterns.
  static const std::vector<std::pair<std::regex, std::string>> cleaning = {
      {std::regex(R"(^"+|"+$|\\)"), ""}, {std::regex("<br>"), "\n"}, {std::regex("<c>"), ","}};

  std::ranges::replace(text, '\t', ',');
  std::vector<std::string> lines;
  for (const std::string& line : SplitByPattern(text, LINE_SPLIT_RE)) {
    // The header is among the lines compared, so a data line equal to it is dropped too.
    if (!line.empty() && std::ranges::count(lines, line) == 0) lines.push_back(line);
  }
  Rows rows;
  for (size_t i = 1; i < lines.size(); ++i) {
    const auto header = SplitByPattern(lines[0], SPLIT_RE);
    auto cells = SplitByPattern(lines[i], SPLIT_RE);
    // Tested before cleaning: a first cell of two quotes still counts as filled, and its row is
    // kept with an empty value.
    if (cells[0].empty()) continue;
    rows.emplace_back();
    // Cells beyond the header are dropped, and a short line leaves its last columns without a key.
    for (size_t j = 0; j < header.size() && j < cells.size(); ++j) {
      for (const auto& [pattern, by] : cleaning) cells[j] = std::regex_replace(cells[j], pattern, by);
      rows.back()[header[j]] = cells[j];
    }
  }
  return rows;
}

TEST(CsvReader, ReadsQuotesEscapesAndShortLines) {
  // The tab splits like a comma, the line that starts with a comma is skipped, and the backslash
  // vanishes without protecting the comma after it.
  const Rows expected = {{{"x", "a"}, {"y", "b,c"}, {"z", "d"}}, {{"x", "one\ntwo,three"}, {"y", "e"}}};
  EXPECT_EQ(GameCSVReader::ReadText("x,y\tz\r\na,\"b,c\",d,extra\n\r,skipped\rone<br>two<c>three\\,e\n"),
            expected);
  EXPECT_TRUE(GameCSVReader::ReadText("\n\nx,y\n\n").empty());
}

TEST(CsvReader, AgreesWithItsPatternsOnRandomTexts) {
  const std::vector<std::string> bits = {"a",  "b",  ",", ",",    "\"",  "\"", "\t", "\n",
                                         "\r", "\\", " ", "<br>", "<c>", "<",  "c>"};
  // The fixed seed makes every run try the same texts.
  Random random(7);
  for (int round = 0; round < 5000; ++round) {
    // Odd rounds start with a proper header. The others take whatever first line chance gives
    // them.
    std::string text = round % 2 ? "x,y,z\n" : "";
    for (int left = random.Range(0, 30); left > 0; --left)
      text += bits[random.Range(0, static_cast<int>(bits.size()))];
    ASSERT_EQ(GameCSVReader::ReadText(text), ReadByPatterns(text)) << testing::PrintToString(text);
  }
}

TEST(CsvReader, SurvivesALineOfAMegabyte) {
  const std::string commas(1 << 20, ',');
  const Rows rows = GameCSVReader::ReadText("x,y\n\"" + commas + "\",end" + commas);
  ASSERT_EQ(rows.size(), 1u);
  // Compared inside EXPECT_TRUE, so that a failure does not print a megabyte of commas.
  EXPECT_TRUE(rows[0].at("x") == commas);
  EXPECT_EQ(rows[0].at("y"), "end");
}

using CsvFiles = TableFixture;

TEST_F(CsvFiles, KeepRepeatedLinesAndReportAMissingFile) {
  const std::string text = "x\r\n1\r\n\r\n1\r\n";
  Replace("twice.csv", text);
  EXPECT_EQ(GameCSVReader::ReadText(text).size(), 1u);
  EXPECT_EQ(GameCSVReader::Read("tables/twice").size(), 2u);
  EXPECT_EQ(GameCSVReader::ReadStream("twice.csv").size(), 2u);

  LogCapture log;
  EXPECT_TRUE(GameCSVReader::ReadStream("absent.csv").empty());
  EXPECT_TRUE(log.Contains("File not found: " + engine().config().dataFolder + "/tables/absent.csv"));
}

}  // namespace
}  // namespace tb
