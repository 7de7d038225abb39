/*
 * Checks the helpers of ManagerUtility for text, numbers, files and UI, and also the pooled list
 * and the singleton base. The tests run on UtilityFixture's engine, whose home folder takes the
 * game's files while the scratch folder serves as an outside place or as a data folder. Random
 * draws come from a seeded generator, so their counts repeat from run to run.
 */
#include "common/components.hpp"
#include "common/utility/game_env.hpp"
#include "common/utility/manager_utility.hpp"
#include "common/utility/my_singleton.hpp"
#include "engine/assets/schema.hpp"
#include "engine/input.hpp"
#include "engine/screen.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "tests/common/utility/utility_fixture.hpp"

namespace tb {
namespace {

using U = ManagerUtility;
using UtilityTest = UtilityFixture;
namespace fs = std::filesystem;

TEST_F(UtilityTest, TimesAreWrittenAndRead) {
  // Hours and days appear only when they are needed, and part seconds are dropped: 90,061,000 ms
  // is one day, one hour, one minute and one second. In a negative span the sign lands on the
  // seconds.
  const std::pair<std::int64_t, std::string> spans[] = {{999, "00:00"},
                                                        {61'000, "01:01"},
                                                        {3'600'000, "01:00:00"},
                                                        {90'061'000, "1:01:01:01"},
                                                        {-5'000, "00:-05"}};
  for (const auto& [ms, text] : spans) EXPECT_EQ(U::GetTimeString(ms), text);
  EXPECT_EQ(U::FormatStringWithWeek(U::Parse("2026-03-02 09:00:05")), "2026-03-02 09:00:05(Monday)");
  // Only the form with a space is read. Other text gives a default DateTime without an exception.
  EXPECT_EQ(U::Parse("2026-03-02T09:00:05"), DateTime());
  EXPECT_THROW(U::PerformanceCheckStart(8), std::out_of_range);
  EXPECT_THROW(U::PerformanceReport(-1), std::out_of_range);
}

TEST_F(UtilityTest, NumbersDiceAndRows) {
  using enum ExponentialByteCount;
  // The low 16 bits hold the leading digits and the bits above them the number of digits dropped:
  // 123456 becomes 1234 with 2 dropped.
  EXPECT_EQ(U::ConvertLocalScoreToLeaderboardScore(123456, DoubleByte), 2 << 16 | 1234);
  // The way back cannot restore dropped digits, so 9,876,543,210 returns with its last three as
  // zeros.
  EXPECT_EQ(U::ConvertLeaderboardScoreToLocalScore(
                U::ConvertLocalScoreToLeaderboardScore(9876543210, SingleByte), SingleByte),
            9876543000);

  U::rand = Random(1);
  std::array<int, 3> thrown{}, grades{};
  for (int i = 0; i < 4000; ++i) {
    // The weights add up to 4, so index 0 should come up in a quarter of the 4000 throws, and
    // index 1 never.
    ++thrown.at(U::ThrowDice({1, 0, 3}));
    ++grades.at(GameGachaSystem::Instance().GetCharacterGrade());
  }
  EXPECT_NEAR(thrown[0], 1000, 100);
  EXPECT_EQ(thrown[1], 0);
  EXPECT_NEAR(grades[0], 2400, 120);
  // When no weight is above 0 the throw still answers an index, the last of the two.
  EXPECT_EQ(U::ThrowDice(std::vector{0.f, 0.f}), 1);

  const U::Rows<int> shape = U::MakeArray<int>(2, 5, [] { return 9; });
  EXPECT_EQ(U::ResizeArrayWithRef(U::Rows<int>{{7}}, shape, [](int n) { return n + 1; }),
            (U::Rows<int>{{9, 2, 2, 2, 1}, {2, 2, 2, 2, 1}}));
  EXPECT_EQ(U::GetTierColor("Legend").ToHex(), "D68B29");
  EXPECT_EQ(U::GetColor("#f80").ToHex(), "FF8800");
  EXPECT_TRUE(U::IsWebURL("https://tollbastion.example/a") && !U::IsWebURL("tollbastion/a"));
}

TEST_F(UtilityTest, FilesStayInTheirFolderAndACopyNeverOnlyDeletes) {
  // The second name starts inside the folder and then climbs out of it, so looking at the start of
  // a path is not enough.
  for (const std::string name : {"../preferences.json", "a/../../b", "/etc/hostname", ""}) {
    EXPECT_THROW(U::SaveDataToFile(name, "x"), std::invalid_argument) << name;
    EXPECT_THROW(U::DeleteFile(name), std::invalid_argument) << name;
    EXPECT_THROW(U::SaveWebDataToFile(name, "x"), std::invalid_argument) << name;
  }
  U::SaveDataToFile("note", "kept");
  // Source and target are the same folder in two spellings. A copy that cleared its target first
  // would destroy its own source, and a missing source must likewise be noticed before anything is
  // deleted.
  U::CopyFilesTo(U::WritablePath(), U::WritablePath() / ".");
  EXPECT_THROW(U::CopyFilesTo(scratch / "none", U::WritablePath()), std::runtime_error);
  EXPECT_EQ(U::LoadDataFromFile("note"), "kept");

  scratch.Write("stale", "");
  U::CopyFilesTo(U::WritablePath(), scratch.path());
  // A successful copy replaces the target's content, so the file that was there before is gone.
  EXPECT_TRUE(fs::exists(scratch / "note") && !fs::exists(scratch / "stale"));

  U::SetDatetimeOffset(3);
  U::DeleteFilesInWritablePath();
  EXPECT_EQ(U::LoadDataFromFile("note"), "");
  // The preferences lie outside the writable folder and must survive its clearing.
  EXPECT_TRUE(fs::exists(home / "preferences.json"));
}

TEST_F(UtilityTest, APooledListSnapsToARowThatTakesPointerEvents) {
  scratch.Write("Row.xml", R"(<Text size="400 100"/>)");
  scratch.Write("List.xml", R"(
    <Canvas><ScrollView name="view" size="400 400" content="content">
      <OptimizedScrollRect scrollRect="." contentPanel="content" itemPrefab="Row" totalItems="11"/>
      <Node name="content" anchor="top" pivot="top" size="400 0"/>
    </ScrollView></Canvas>)");
  Restart({.dataFolder = scratch.path()});
  // Registration belongs to the running engine, so it comes after the restart and before the list
  // is built.
  RegisterCommonComponents(engine().components());
  auto& view = Instantiate("List", scene()).At<ScrollView>("view");
  RunFrames(1);
  view.ScrollTo(250);
  RunFrames(1);
  // At 250 the first row in view is row 2, as rows are 100 high, and the pool's first child now
  // shows it. Child 9 would be row 11, one past the last, and is switched off.
  EXPECT_EQ(view.content->child(0).Get<Text>().text(), "Item 2");
  EXPECT_FALSE(view.content->child(9).activeSelf());

  int clicks = 0;
  // Child 2 is row 4, which spans 400 to 500 in the content. Scrolled by 250 it covers 150 to 250
  // of the 400 high view, and so its middle, where the press lands.
  U::AddEventPointerClick(view.content->child(2), [&] { ++clicks; });
  engine().input().Press(Screen::size() / 2.f);
  engine().input().Release(Screen::size() / 2.f);
  RunFrames(2);
  EXPECT_EQ(clicks, 1);

  U::SnapScrollrectToTarget(view.content->child(7));
  EXPECT_EQ(view.content->anchoredPosition().y, 550);
  U::RemoveAllChildren(*view.content);
  // The children are gone at once, without a frame in between.
  EXPECT_EQ(view.content->childCount(), 0);
}

// The base takes the class itself as its argument and names the node after kName.
struct Bell : MySingleton2<Bell> {
  static constexpr std::string_view kName = "Bell";
};

TEST_F(UtilityTest, ASingletonIsMadeOnceAndNotAgainWhileTheGameCloses) {
  const Bell* bell = Bell::Instance();
  EXPECT_EQ(bell->node().name, "Bell (Singleton)");
  EXPECT_EQ(Bell::Instance(), bell);
  engine().NotifyQuit();
  // Even the instance that was already made is no longer handed out, so code that runs while the
  // game closes must check for null.
  EXPECT_EQ(Bell::Instance(), nullptr);
}

}  // namespace
}  // namespace tb
