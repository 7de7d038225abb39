// The merchant, the elite chest, the damage meter and the detail panels.
#include <fmt/core.h>

#include "battle/panels/game_ui_core_chest.hpp"
#include "battle/panels/game_ui_core_damage_meter.hpp"
#include "battle/panels/game_ui_core_hero_detail.hpp"
#include "battle/panels/game_ui_core_select.hpp"
#include "battle/panels/game_ui_core_select_item.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "tests/game/battle/battle_fixture.hpp"

namespace tb {
namespace {

class PanelsTest : public BattleFixture {
 protected:
  // These look the panel up through the current screen on each call, so they still hold after a
  // script restarts the game.
  GameUICoreSelect& merchant() { return *core().merchant; }
  GameUICoreDamageMeter& meter() { return *core().damageMeter; }
  bool CanTap(std::string_view path) { return merchant().node().At<Button>(path).interactable(); }
  int ItemsOnField() { return static_cast<int>(world().poolItem.Active().size()); }

  /// The first draw is all of level 1, at 30 emeralds each.
  void OpenMerchant(int emeralds, bool withOffer = false) {
    BeginQuiet();
    core().EmeraldUpdate(emeralds, false);
    // The offer is otherwise a matter of chance, so it is fixed before the panel opens.
    merchant().thirdItemAd = withOffer;
    Run("tap frame/shop\n wait 1.5");
  }
};

TEST_F(PanelsTest, TheMerchantSellsEachCardOnceAndKeepsHisDraw) {
  OpenMerchant(89, true);
  EXPECT_EQ(Time::scale(), 0);
  // A copy, taken before the purchases, to compare with the cards shown when the shop opens again.
  const auto draw = merchant().itemDataList;
  Run("tap row0/card1/Buy\n tap row0/card2/Ad");
  // The bought card costs 30, so 89 becomes 59, and the card taken through the offer costs no
  // emeralds.
  EXPECT_EQ(TextAt("selectItem/infoBG/price"), "59");
  EXPECT_EQ(ItemOn(9), draw[1]);
  EXPECT_EQ(ItemOn(10), draw[2]);

  Run("tap selectItem/close");
  EXPECT_EQ(Time::scale(), 1);
  Run("tap frame/shop\n wait 1.5");
  // Closing and reopening neither draws again nor forgets the purchases: the untouched card can be
  // bought and the other two cannot.
  EXPECT_EQ(merchant().itemDataList, draw);
  EXPECT_TRUE(CanTap("row0/card0/Buy"));
  EXPECT_FALSE(CanTap("row0/card1/Buy"));
  EXPECT_FALSE(CanTap("row0/card2/Ad"));
}

TEST_F(PanelsTest, RerollsUseUpTheFreeOnesFirstAndFollowAbilitiesPickedMeanwhile) {
  OpenMerchant(10);
  EXPECT_FALSE(CanTap("refresh"));
  // The ability is picked while the panel is open, and the button that 10 emeralds could not pay
  // for must start to work at once.
  Pick(AbilityCode::FreeReroll, {2});
  Run("tap selectItem/refresh\n tap selectItem/refresh");
  EXPECT_EQ(TextAt("refresh/infoBG/freeCount"), "1") << "the second tap came during the reveal";
  // The pause lets the reveal finish, so this tap counts and uses the last free re-roll. From then
  // on the price of 15 is shown.
  Run("wait 1\n tap selectItem/refresh\n wait 1");
  EXPECT_EQ(TextAt("refresh/infoBG/price"), "-15");

  Pick(AbilityCode::RerollDiscount, {4});
  Run("tap selectItem/refresh");
  // The ability's value is the price itself and not an amount taken off: 10 - 4 leaves 6, while 15
  // - 4 = 11 could not have been paid.
  EXPECT_EQ(core().emerald, 6);
}

TEST_F(PanelsTest, TheForgeGivesOneItemAndCloses) {
  BeginQuiet();
  merchant().Show(1, true, false);
  Run("tap row0/card2/Select");
  // The forge uses the merchant's panel and cards, so the choice is read from the same list.
  EXPECT_EQ(ItemOn(9), merchant().itemDataList[2]);
  EXPECT_FALSE(merchant().IsShow());
  EXPECT_EQ(Time::scale(), 1);
}

TEST_F(PanelsTest, TheChestStopsTheBattleUntilItsItemsAreTaken) {
  BeginQuiet();
  core().chest->Show(5, {200, 900, 0});
  // Coming back from the background normally opens the pause panel. The chest has stopped time
  // already, so the panel must stay away and the chest must keep its hold.
  Run("tap supply/close\n background\n foreground");
  EXPECT_EQ(Time::scale(), 0);
  EXPECT_FALSE(core().pause->activeSelf());
  Run("tap result/close\n wait 1");
  // The items reach the field after the result is closed, one piece for each that the chest drew.
  EXPECT_EQ(ItemsOnField(), std::ssize(core().chest->items));
  EXPECT_EQ(Time::scale(), 1);
}

TEST_F(PanelsTest, AChestFromTheLastEnemyDoesNotFreezeTheVictory) {
  BeginQuiet();
  core().chest->Show(17, {200, 900, 0});
  core().GameSpeedButtonClick();
  // The battle ends while the chest is open and a faster speed is chosen. The ending must close
  // the chest and run at its own 0.5, and the claim screen then returns to 1.
  core().GameOver(false);
  Wait(1);
  EXPECT_FALSE(core().chest->IsShow());
  EXPECT_EQ(Time::scale(), 0.5f);
  Run("until @GameOverSuccessClaimClick");
  EXPECT_EQ(Time::scale(), 1) << "the chosen speed ends with the battle";
}

TEST_F(PanelsTest, ACasualPlayerUsesEveryPanelOfALongBattle) {
  Begin(5);
  // Strong enough for all twenty waves, however the tables are balanced.
  for (GameCharacter* hero : player().HeroSlotGet()) hero->attackPower *= 5;
  const LogCapture log;
  bool bought = false, rerolled = false, tookOffer = false, equipped = false;
  // The driver runs this check as the battle goes on, and the flags, once set, stay set, so a
  // panel that was open for a moment is still remembered.
  driver().invariants.emplace_back([&](driver::Driver&) {
    rerolled |= merchant().refreshRunning;
    bought |= merchant().itemBought[0];
    tookOffer |= merchant().thirdItemAd && merchant().itemBought[2];
    equipped |= world().TutorialAllyDetailTarget() != nullptr;
  });
  // One draw in three or so has the offer; with free re-rolls the player is all but sure to meet it.
  merchant().SetRefreshFree(20);
  EXPECT_EQ(Run("play casual")["won"], true);
  // The check refers to local variables of this test, so it is removed before they go out of
  // scope.
  driver().invariants.pop_back();
  EXPECT_EQ(log.Count("ContinueCoroutine"), 5);
  EXPECT_EQ(abilities().abilityListGot.size(), 3);
  EXPECT_TRUE(bought && rerolled && tookOffer && equipped) << bought << rerolled << tookOffer << equipped;
}

TEST_F(PanelsTest, TheMeterCountsExactlyTheHealthThatEnemiesLose) {
  BeginQuiet();
  int tile = 0;
  // These heroes keep their own skills and table values, so the sum is tested over varied kinds of
  // damage.
  for (const GameCharacter* hero : player().HeroSlotGet()) Place(*hero, tile++, 3);
  const Enemy& sturdy = Spawn();
  constexpr float kFrailHealth = 3;
  // The current health is lowered directly. A hit of 100 on this enemy may add just 3 to the
  // meter, as the rest is overkill.
  Spawn(kBesideTheBoard + 1).health = kFrailHealth;
  Wait(15);
  // The frail one must be dead and the sturdy one alive, or the sum below would not describe the
  // damage dealt.
  ASSERT_EQ(core().EnemyCount(), 1);
  EXPECT_NEAR(meter().DamageDoneSum(), DamageTo(sturdy) + kFrailHealth, 0.5);
}

TEST_F(PanelsTest, TheMeterRanksSharesAndRemembersHowItWasLeft) {
  BeginQuiet();
  meter().AddDamage(player().HeroSlotGet(2).id, 12'345);
  meter().AddDamage(player().HeroSlotGet(4).id, 24'690);
  meter().AddDamage(ToInt(Hero::Tai), 500);
  Run("tap @OpenClick");
  // The shares are of 12,345 + 24,690 = 37,035, so the larger is 66.7%. The 500 for Tai is left
  // out of both rows and total; with it the share would be 65.8%.
  EXPECT_EQ(TextAt("container/slider/Text#0"), "24.7K (66.7%)");
  EXPECT_EQ(TextAt("container/slider/Text#1"), "12.3K (33.3%)");
  EXPECT_EQ(TextAt("container/slider/Text#2"), "0 (0%)");

  // The knob sets the transparency and the meter is left open. Both must come back after a
  // restart, while the damage starts from 0.
  Run("drag frame/alpha/track/knob frame/eye\n restart\n boot");
  core().InitGame();
  const Node& frame = meter().node().At("frame");
  EXPECT_TRUE(frame.activeSelf());
  EXPECT_EQ(frame.Get<CanvasGroup>().alpha, 0.5f);
  EXPECT_EQ(meter().DamageDoneSum(), 0);
}

TEST_F(PanelsTest, AHerosDetailsGiveItemsBackAndSellTheHero) {
  BeginQuiet();
  Ally& hero = Place(Plain(Hero::Kyle), 4, 2);
  for (std::string_view type : {"Sword", "Bow", "Staff"}) hero.allyInfo->ItemAdd(ItemOf(type, 1));
  Run("tap tile:4\n tap @ItemRemove1");
  // Taking out the middle item drops it on the first standby tile, and the staff moves up from the
  // third place to the second.
  EXPECT_EQ(ItemOn(9), &ItemOf("Bow", 1));
  EXPECT_TRUE(IsVisible("heroDetail/star/star2"));
  EXPECT_THAT(TextAt("items/item1/infoBG/text"), ::testing::HasSubstr("Staff"));
  EXPECT_FALSE(IsVisible("items/item2"));

  const int rubies = core().ruby;
  Run("tap @SellPopupOpen");
  // The hero's buffs are worked out again between opening the question and confirming it, and the
  // sale must still go through.
  hero.BuffUpdate();
  Run("tap @SellButtonClick");
  EXPECT_EQ(core().ruby, rubies + 120);
  EXPECT_EQ(HeroOn(4), nullptr);
  // The bow was on the field already; the sale returns the sword and the staff.
  EXPECT_EQ(ItemsOnField(), 3);
  EXPECT_FALSE(core().heroDetail->IsActive());

  Run("tap tile:9");
  EXPECT_EQ(TextAt("GameUICoreItemDetailSingle/name"), ItemOf("Bow", 1).GetName());
  EXPECT_EQ(TextAt("GameUICoreItemDetailSingle/level"), "Lv.1");
}

TEST_F(PanelsTest, TheDetailsOfAHeroCloseWhenItIsMergedAway) {
  BeginQuiet();
  const Ally& hero = Place(Plain(Hero::Kyle), 4);
  Place(Plain(Hero::Kyle), 9);
  Run("tap tile:4\n until @SellPopupOpen\n tap @AutoMergeClick\n wait 1");
  // The hero whose details are open must be the one that vanished, or the check below would prove
  // nothing.
  ASSERT_FALSE(hero.isPlaced());
  EXPECT_FALSE(core().heroDetail->IsActive());
}

}  // namespace
}  // namespace tb
