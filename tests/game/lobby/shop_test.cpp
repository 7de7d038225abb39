// The shop, its chests, and the lessons that lead a new player to them.
#include <fmt/core.h>

#include <numeric>

#include "app/game_manager.hpp"
#include "engine/core/random.hpp"
#include "engine/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "lobby/heroes/game_ui_hero_frame.hpp"
#include "lobby/shop/card_stacks.hpp"
#include "tests/game/game_fixture.hpp"
#include "tools/driver/finger.hpp"
#include "tools/driver/target.hpp"

namespace tb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

// Buys, claims and summons in the shop and compares what the panels promise with what the player's
// data holds afterwards. Tests normally go in through Enter, act with single or repeated taps,
// close the reward panel, and then look at balances, price colours and logged events. Many restart
// the game at the end, so that a result which was shown but not saved is caught. The lesson test
// begins with a new player instead, because the spotlight decides there what may be tapped. Card
// dealing is checked apart, without the game.
class ShopTest : public GameFixture {
 protected:
  // The goods are the inside of a JSON object, without its braces, so an empty string leaves the
  // defaults. The closing "events" takes away what booting and entering logged, and later checks
  // see just the test's own events.
  void Enter(std::string_view goods, int stage = 12, int chestLevelExp = 0) {
    Boot(fmt::format(R"({{"stage": {0}, "stageCurrent": {0}, "goods": {{{1}}}, "chestLevelExp": {2}}})",
                     stage, goods, chestLevelExp));
    Run("tap @ShopClick\nevents");
  }

  /// Three taps on one spot, as fast as a finger can.
  void Hammer(std::string_view target) {
    // The point is found once and the taps go to that place, so the later ones land on whatever
    // has opened there, as a real finger's would.
    const Vec2 point = driver::WaitToReach(driver(), target);
    for (int tap = 0; tap < 3; ++tap) driver::Tap(driver(), point);
  }
  /// Closes the reward panel, and answers with the amount that it showed.
  std::string RewardClose() {
    Run("wait 1");
    const std::string amount = TextAt("Got/rows/row0/GameUIRewards/amount");
    Run("tap GotDimed");
    return amount;
  }

  // The reference is to the live node, so a test can keep it and watch a colour or text change.
  Node& At(std::string_view target) { return *driver::FirstMatch(driver(), target).node; }
  std::vector<std::string> Events() { return Run("events"); }
  // Listed in the order of the unit list. The chest test indexes the result by hero id and so
  // relies on the two agreeing.
  std::vector<int> Cards() {
    std::vector<int> cards;
    for (const GameCharacter& hero : manager().characterManager().unitList) {
      cards.push_back(PlayerDataManager::HeroLevelCardRemain(hero));
    }
    return cards;
  }
};

TEST_F(ShopTest, GemsAndGoldAreFreeTwiceADayHoweverFastTheTaps) {
  Enter(R"("Gem": 0, "Gold": 0)");
  EXPECT_EQ(At("gold1/Text_Cost").Get<Text>().text(), Localized("shop.gem.free.0"));
  // The first claim of each kind is plainly free, and the second carries the ad icon. Three quick
  // taps must still pay once: 75 gold and 20 gems a round, so 150 and 40 after both.
  for (int claim = 1; claim <= 2; ++claim) {
    EXPECT_EQ(IsVisible("gold1/Icon_Ad"), claim == 2);
    Hammer("@Gold01Buy");
    EXPECT_EQ(RewardClose(), "75");
    EXPECT_EQ(player().GoldGet(), 75 * claim);

    EXPECT_TRUE(IsVisible("Shop/GameUIRedDot"));
    EXPECT_EQ(IsVisible("freeGem/Icon_Ad"), claim == 2);
    Hammer("@GemFreeClick");
    EXPECT_EQ(RewardClose(), "20");
    EXPECT_EQ(player().GemGet(), 20 * claim);
  }
  // The gold offer logs its pair of events on both claims. The ad events come from the second
  // round only, and the first free gems log nothing.
  EXPECT_THAT(Events(), ElementsAre("SHOP_GOLD0_BUY_Done", "shop.g01", "SHOP_GOLD0_BUY_Done", "shop.g01",
                                    "Ad_Watched_ShopGold", "Ad_Watched_ShopGem"));
  EXPECT_FALSE(IsVisible("Shop/GameUIRedDot"));

  // The used claims must outlast a restart. The gem offer is then closed, while the small gold
  // offer goes on at a price of 5.
  Run("restart\nboot\ntap @ShopClick");
  EXPECT_EQ(player().GemGet(), 40);
  EXPECT_EQ(player().GoldGet(), 150);
  EXPECT_FALSE(CanTap("@GemFreeClick"));
  EXPECT_EQ(TextAt("freeGem/Text_Cost"), Localized("shop.gem.free.2"));
  EXPECT_EQ(TextAt("gold1/Group_Cost/Text_Cost"), "5");

  // Passes a whole day, 86400 seconds, in the background. Coming back has to renew the offers
  // without a restart.
  Run("background\nskip 86400\nforeground\nwait 2");
  EXPECT_EQ(TextAt("freeGem/Text_Cost"), Localized("shop.gem.free.0"));
  EXPECT_FALSE(IsVisible("gold1/Group_Cost"));
  EXPECT_TRUE(IsVisible("Shop/GameUIRedDot"));
}

TEST_F(ShopTest, TheEditorSkipsTheOffers) {
  options.platform = PlatformKind::Editor;
  Enter(R"("Gem": 0, "Gold": 0)");
  // Each offer is taken twice. The second claims pay just the same, but no ad event may be logged.
  for (const char* slot : {"@GemFreeClick", "@GemFreeClick", "@Gold01Buy", "@Gold01Buy"}) {
    Hammer(slot);
    RewardClose();
  }
  EXPECT_EQ(player().GemGet(), 40);
  EXPECT_EQ(player().GoldGet(), 150);
  EXPECT_THAT(Events(), Not(Contains(testing::StartsWith("Ad_Watched"))));
}

TEST_F(ShopTest, GoldCostsGemsAndAsksFirst) {
  Enter(R"("Gem": 160, "Gold": 0)");
  // Red marks a price that the player cannot pay. The 160 gems are 20 short of 180, so the one
  // free claim of 20 turns the price white.
  const Text& price = At("gold2/Group_Cost/Text_Cost").Get<Text>();
  EXPECT_EQ(price.color, kRed);
  Run("tap @Gold02Buy");
  EXPECT_FALSE(IsVisible("GameUIPopupConfirm"));

  Run("tap @GemFreeClick\ntap GotDimed");
  EXPECT_EQ(price.color, kWhite);
  // Closing the question must cost nothing. Confirming it with three taps must charge once, which
  // leaves exactly 0 gems and 2,790 gold.
  Run("tap @Gold02Buy\ntap @closeClick");
  EXPECT_EQ(player().GemGet(), 180);

  Run("tap @Gold02Buy");
  Hammer("@confirmClick");
  EXPECT_EQ(RewardClose(), "2,790");
  EXPECT_EQ(price.color, kRed);
  Run("restart\nboot");
  EXPECT_EQ(player().GemGet(), 0);
  EXPECT_EQ(player().GoldGet(), 2790);
}

TEST_F(ShopTest, AChestTakesAKeyBeforeGemsAndGivesTheCardsThatItShows) {
  for (const auto& [chest, handler, price] : {std::tuple{"Bronze", "ChestBronzeClick", 30},
                                              {"Silver", "ChestSliverClick", 400},
                                              {"Gold", "ChestGoldClick", 1000}}) {
    SCOPED_TRACE(chest);
    // One key and exactly the price in gems allow two summons, first with the key and then with
    // the gems. The large experience value puts the chest level at its maximum.
    Enter(fmt::format(R"("Gem": {}, "Key{}": 1)", price, chest), 70, 100'000);
    std::vector<int> cards = Cards();
    for (const bool withKey : {true, false}) {
      EXPECT_EQ(TextAt(fmt::format("chests/{}/{}/Text_Cost", chest, withKey ? "key" : "gem")),
                std::to_string(withKey ? 1 : price));
      Run(fmt::format("tap @{}\nuntil offer", handler));
      std::map<std::string_view, int> promised, shown;
      // Each promised amount stands under a node named after its quality. The first character of
      // the text is a sign and is cut off before the number is read.
      for (const driver::Match& value : driver::FindMatches(driver(), "Text_Value")) {
        promised[value.node->parent()->name] = std::stoi(value.node->Get<Text>().text().substr(1));
      }

      Hammer("@ChestSummonClick");
      Run("wait 3");
      // Inactive cells hold no card of this summons and are skipped. The rest are added up by
      // quality, to compare with the promise, and by hero, to predict the counts after the
      // restart.
      for (const Node& cell : At("GameUIPopupChest/Got/cards").children()) {
        if (!cell.activeSelf()) continue;
        const GameCharacter& hero = *cell.Get<GameUIHeroFrame>().allyData;
        const int count = std::stoi(cell.At<Text>("count").text().substr(1));
        shown[NameOf(hero.quality)] += count;
        cards.at(hero.id) += count;
      }
      EXPECT_EQ(shown, promised);
      // The key leaves the gems alone; the second summons then takes them all.
      EXPECT_EQ(player().GemGet(), withKey ? price : 0);
      // On a card, which must let the tap through.
      driver::Tap(driver(), Vec2(At("card0").position()));
    }
    EXPECT_THAT(Events(),
                ElementsAre(fmt::format("Shop_Chest_Key{}", chest), fmt::format("Shop_Chest_Gem_{}", chest)));

    Run(fmt::format("restart\nboot\ntap @ShopClick\ntap @{}\nuntil offer", handler));
    EXPECT_EQ(Cards(), cards);
    // Both ways of paying add the chest's gem price as experience: two bronze summons at 30 turn
    // 100,000 into 100,060.
    EXPECT_EQ(player().playerData.chestLevelExp, 100'000 + 2 * price);
    EXPECT_FALSE(CanTap("@ChestSummonClick"));
    EXPECT_EQ(At("offer/gem/Text_Cost").Get<Text>().color, kRed);
    Run("tap @ChestPopupClose");
    EXPECT_EQ(TextAt("chestLevel/bar/text"), "MAX");
    EXPECT_TRUE(CanTap("@ChestLevelClick"));
  }
}

// As when a battle behind the lobby has stopped game time.
TEST_F(ShopTest, ASummonsResultLetsGoWhileGameTimeStandsStill) {
  Enter(R"("KeyBronze": 1)");
  Run("tap @ChestBronzeClick\nuntil offer");
  // Stopped once the offer is up, so that the summons and the closing of its result both have to
  // work without game time.
  Time::SetScale(0);
  Run("tap @ChestSummonClick\ntap GameUIPopup/Dimed");
  EXPECT_FALSE(IsVisible("GameUIPopupChest"));
}

TEST_F(ShopTest, TheBetterChestsAreLockedBeforeStageFive) {
  // Stage 4 is the last with the lock and stage 5 the first without. The key is there in both, so
  // payment is not what holds the button back.
  for (const int stage : {4, 5}) {
    Enter(R"("KeySilver": 1)", stage);
    Run("tap @ChestSliverClick\nuntil offer");
    EXPECT_EQ(IsVisible("offer/lock"), stage == 4);
    EXPECT_EQ(CanTap("@ChestSummonClick"), stage == 5);
  }
}

TEST_F(ShopTest, ANewChestLevelIsShownOnceAlsoAfterTheBackKey) {
  // The result may be closed by a tap beside it or by the back key, and both have to lead to the
  // new level's popup.
  for (const char* leave : {"tap GameUIPopup/Dimed", "until card0\nback"}) {
    // A bronze chest adds 30 experience, so 90 becomes 120. The bar reads "0 / 500" afterwards,
    // which means that 120 is exactly where level 2 begins.
    Enter(R"("KeyBronze": 1)", 12, 90);
    Run(fmt::format("tap @ChestBronzeClick\ntap @ChestSummonClick\n{}\nuntil GameUIPopupChestLevel/levelUp",
                    leave));
    EXPECT_THAT(Events(), Contains("Shop_Chest_Level_2"));
    EXPECT_EQ(TextAt("page/level"), "Lv.2");
    Run("tap @ChestLevelPopupClose\nwait 2");
    EXPECT_EQ(At("TapToContinue").Get<Text>().color.a, 0);
    EXPECT_EQ(TextAt("chestLevel/bar/text"), "0 / 500");
    // Another reward panel opens and closes here, and it must not bring the level popup back.
    Run("tap @GemFreeClick\ntap GotDimed\nwait 0.5");
    EXPECT_FALSE(IsVisible("GameUIPopupChestLevel"));
  }

  Run("tap @ChestLevelClick\nuntil page");
  EXPECT_FALSE(IsVisible("GameUIPopupChestLevel/levelUp"));
  EXPECT_EQ(At("page/level").Get<Text>().color, Color(0, 1, 1));
  // From level 2, one step left reaches level 1, where the left arrow stops. Nine steps right then
  // reach level 10, where the right arrow stops.
  Run("tap @LeftClick");
  EXPECT_FALSE(CanTap("@LeftClick"));
  for (int level = 1; level < 10; ++level) Run("tap @RightClick");
  EXPECT_FALSE(CanTap("@RightClick"));
  EXPECT_EQ(At("page/level").Get<Text>().color, kWhite);
  // Indices count from zero: the tenth level, the third chest and the third quality, Epic.
  EXPECT_EQ(TextAt("Gold/cards/Epic/bonus"), fmt::format("+{}", manager().chestLevels[9].chestCardAdd[2][2]));
}

TEST_F(ShopTest, ANewPlayerIsLedThroughTheFirstChestAndTheFirstLevelUp) {
  for (const bool withBackKey : {false, true}) {
    SCOPED_TRACE(withBackKey);
    Boot();
    Run("play casual\ntap @GameOverSuccessClaimClick\nuntil GameUIPopup/mask\nevents");
    // Checks one step of a lesson and then obeys it. The text must be that step's, the hand must
    // point at the control to within one unit across, and controls outside the lesson must not
    // answer. The order of the calls below is therefore the order of the lessons.
    const auto follow = [&](std::string_view control, std::string_view lesson) {
      driver::WaitToReach(driver(), control);
      EXPECT_EQ(TextAt("mask/bottomText"), Localized(fmt::format("tutorial.menu.{}", lesson)));
      Run("wait 0.1");
      EXPECT_TRUE(IsVisible("GameUIPopup/hand"));
      EXPECT_NEAR(At("GameUIPopup/hand").position().x, At(control).position().x, 1) << lesson;
      EXPECT_FALSE(CanTap("@PlayClick") || CanTap("@GemFreeClick") || CanTap("@ChestPopupClose"));
      Run(fmt::format("tap {}\nwait 0.2", control));
    };

    follow("@ShopClick", "ShopSummon.0");
    // Backing out must not lose the lesson. After the quit question is closed, or the chest's
    // offer is left, the same step is asked for again.
    if (withBackKey) {
      Run("back\ntap @closeClick");
      follow("@ChestBronzeClick", "ShopSummon.1");
      Run("back");
    }
    follow("@ChestBronzeClick", "ShopSummon.1");
    follow("@ChestSummonClick", "ShopSummon.2");
    Run(withBackKey ? "back" : "tap GameUIPopup/Dimed");
    follow("@HeroClick", "HeroLevelUp.0");
    if (withBackKey) {
      follow("slot0", "HeroLevelUp.1");
      Run("wait 1\nback");
    }
    follow("slot0", "HeroLevelUp.1");
    follow("@LevelUpClick", "HeroLevelUp.1");
    EXPECT_FALSE(IsVisible("GameUIPopup/mask"));
    // Only presence is checked, neither order nor number, since steps repeated after the back key
    // may add events.
    EXPECT_THAT(Events(), IsSupersetOf({"Tutorial_Menu_ShopSummon_1", "Tutorial_Menu_ShopSummon_2",
                                        "Tutorial_Menu_HeroLevelUp_0", "Tutorial_Menu_HeroLevelUp_1"}));

    Run("restart\nboot\ntap @ShopClick");
    EXPECT_FALSE(IsVisible("GameUIPopup/mask"));
    EXPECT_EQ(player().HeroSlotGet(0).level, 2);
  }
}

TEST_F(ShopTest, TheShelvesReachDownToTheTabsOnATallPhone) {
  options.size = {540, 1170};
  Enter("");
  // With y growing upwards, this is the space between the lowest shelf and the top of the tabs.
  // Below 0 they would overlap, and from 100 on the shelves would stop too high.
  const float gap = At("groupGold").worldRect().min.y - At("@ShopClick").worldRect().max.y;
  EXPECT_GT(gap, 0);
  EXPECT_LT(gap, 100);
}

TEST(CardStacksTest, CardsAreSharedOutWholeAndRoughlyEvenly) {
  using enum GameQuality;
  // The bounds lie about 30 percent to either side of an even share: 300 cards in 3 stacks average
  // 100, which gives 70 to 130. With two heroes, 530 cards make just 2 stacks, so there are never
  // more stacks than heroes.
  const struct {
    int cards;
    GameQuality quality;
    int heroes;
    std::size_t stacks;
    int low, high;
  } cases[] = {{10, Normal, 6, 1, 10, 10},   {15, Normal, 6, 2, 5, 10},   {150, Elite, 6, 2, 52, 98},
               {300, Normal, 6, 3, 70, 130}, {301, Normal, 6, 4, 52, 98}, {530, Normal, 2, 2, 186, 345},
               {20, Epic, 3, 1, 20, 20}};
  // A fixed seed makes the deals the same on each run, so the exact extremes can be expected.
  Random random(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cards);
    std::set<int> firstStacks;
    for (int deal = 0; deal < 3000; ++deal) {
      const std::vector<int> stacks = CardStacksDeal(c.cards, c.quality, c.heroes, random);
      ASSERT_EQ(stacks.size(), c.stacks);
      ASSERT_EQ(std::reduce(stacks.begin(), stacks.end()), c.cards);
      ASSERT_GT(stacks.back(), 0);
      firstStacks.insert(stacks.front());
    }
    // The set is sorted, so its ends are the smallest and largest first stack. The 3000 deals are
    // enough for both bounds to be reached, not merely respected.
    EXPECT_EQ(*firstStacks.begin(), c.low);
    EXPECT_EQ(*firstStacks.rbegin(), c.high);
  }
  // No cards to deal, or no heroes to take them, gives an empty result and no stack of zero.
  EXPECT_TRUE(CardStacksDeal(0, Epic, 3, random).empty());
  EXPECT_TRUE(CardStacksDeal(2, Epic, 0, random).empty());
}

}  // namespace
}  // namespace tb
