/*
 * Pins the exact output of the shared text and number helpers, and the identity of cached waits.
 * The placeholder test needs an engine for its localization table, while the others call static
 * functions directly.
 */
#include "common/game_common.hpp"

#include <limits>

#include "common/number_text.hpp"
#include "common/yield_cache.hpp"
#include "engine/assets/localization.hpp"
#include "tests/support/engine_fixture.hpp"

namespace tb {
namespace {

using Texts = EngineFixture;

TEST_F(Texts, ArgumentsFillTheirPlaceholdersInTurn) {
  engine().localization().AddEntry(Localization::kEnglish, "test", "{0}/{1}/{0}");
  EXPECT_EQ(GameCommon::GetString("test"), "{0}/{1}/{0}");
  EXPECT_EQ(GameCommon::GetString("test", {"a", "b", "unused"}), "a/b/a");
  // An empty argument leaves its placeholder standing, whereas a missing optional, further down,
  // replaces it with nothing.
  EXPECT_EQ(GameCommon::GetString("test", {"", "x"}), "{0}/x/{0}");
  // Arguments go in one after another over the whole text, so a placeholder brought in by the
  // first is filled by the second.
  EXPECT_EQ(GameCommon::GetString("test", {"{1}", "b"}), "b/b/b");
  EXPECT_EQ(GameCommon::GetString("test", std::vector<std::optional<std::string>>{std::nullopt, "x"}), "/x/");

  engine().localization().SetLanguage(0);
  EXPECT_EQ(GameCommon::GetString("test", {"a"}), "");
}

TEST(Numbers, VersionsAndPrices) {
  // Major counts 100,000, minor 1,000 and patch 1: 200,000 + 10,000 + 0.
  EXPECT_EQ(GameCommon::VersionCodeGet("2.10.0"), 210000);
  EXPECT_EQ(GameCommon::VersionCodeGet("1.0.12"), 100012);

  const std::map<std::string_view, std::string> prices = {
      {"999", "999"},           {"1000", "1,000"}, {"-150", "-150"},   {"-1500", "-1,500"},
      {"1234567", "1,234,567"}, {"abc", "0"},      {"2147483648", "0"}};
  for (const auto& [price, shown] : prices) EXPECT_EQ(GameCommon::FormatPriceWithCommas(price), shown);
  // The smallest int has no positive counterpart, so turning the sign before formatting would
  // overflow.
  EXPECT_EQ(GameCommon::FormatPriceWithCommas(std::numeric_limits<int>::min()), "-2,147,483,648");
}

TEST(Numbers, LargeOnesAreShortened) {
  // A decimal that rounds to zero is left out: 99,999 is 99.999 thousand, which shows as 100K.
  const std::map<float, std::string> cases = {
      {0.4f, "0"},      {9999, "9,999"},     {10000, "10K"},      {12345, "12.3K"},      {99999, "100K"},
      {123456, "123K"}, {9876543, "9,877K"}, {12345678, "12.3M"}, {123456789.f, "123M"}, {2e9f, "2,000M"}};
  for (const auto& [number, shown] : cases) EXPECT_EQ(UnitExtensions::KiloFormat(number), shown);
}

TEST(YieldCache, KeepsOneWaitForEachLengthAndClock) {
  const Wait& wait = YieldCache::WaitForSeconds(0.2f);
  // Even the next float above 0.2 gets its own entry, so lengths are compared exactly. The first
  // reference must outlive these additions.
  EXPECT_NE(&YieldCache::WaitForSeconds(std::nextafter(0.2f, 1.f)), &wait);
  EXPECT_EQ(YieldCache::WaitForSecondsRealTime(0.2f).kind(), Wait::Kind::RealTime);
  EXPECT_EQ(&YieldCache::WaitForSeconds(0.2f), &wait);
  EXPECT_EQ(wait.kind(), Wait::Kind::GameTime);
}

}  // namespace
}  // namespace tb
