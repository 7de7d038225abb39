// The player's finger on the board and on the buttons under it.
#include "battle/world/tile.hpp"
#include "tests/game/battle/battle_fixture.hpp"

namespace tb {
namespace {

using ::testing::ElementsAre;

class BoardTest : public BattleFixture {
 protected:
  void SetUp() override {
    BeginQuiet();
    // The pointers lead to the flattened table entries, so the tests place heroes with known
    // numbers.
    kyle = &Plain(Hero::Kyle);
    stacy = &Plain(Hero::Stacy);
  }

  std::vector<int> HeroTiles() {
    std::vector<int> tiles;
    for (int tile = 0; tile < kTileCount; ++tile) {
      if (HeroOn(tile)) tiles.push_back(tile);
    }
    return tiles;
  }

  const GameCharacter* kyle = nullptr;
  const GameCharacter* stacy = nullptr;
};

TEST_F(BoardTest, SummonsFillTheOpenSlotsAndExpandingOpensAnotherFromWaveTwo) {
  core().battleCount = 3;
  // The difference brings the balance to exactly 550, whatever the battle began with. Four summons
  // and one expansion spend it to the last ruby, which the check for 0 below relies on.
  core().RubyUpdate(550 - core().ruby, true, false);
  Run("tap @BuyClick\n tap @BuyClick\n tap @BuyClick\n tap @BuyClick");
  // With three slots open, the fourth hero lands on 9, the first standby tile.
  EXPECT_THAT(HeroTiles(), ElementsAre(0, 3, 6, 9));
  EXPECT_THROW(driver().Run("tap @ExpandClick"), driver::Failure);

  // The board is full at three, so the hero stays on 9 and a message says why.
  DragTile(9, 4);
  EXPECT_EQ(TextAt("SafeArea/message"), Localized("core.expand.full"));
  EXPECT_EQ(HeroOn(4), nullptr);

  core().wave = 2;
  // The wave was written straight into the field, so the button has to be told before it can be
  // tapped.
  core().ExpandButtonUpdate();
  Run("tap @ExpandClick");
  DragTile(9, 4);
  EXPECT_EQ(core().ruby, 0);
  EXPECT_EQ(TextAt("battleCount/amount"), "4 / 4");
  EXPECT_EQ(TextAt("expand/amount"), "240");
}

TEST_F(BoardTest, HoldingSlowsTimeAndAMoveOntoTheBoardHasACooldown) {
  Place(*kyle, 9);
  // The speed button takes the scale from 1 to 1.5 first, so that the release can be seen to
  // restore the chosen speed and not plain 1.
  Run("tap @GameSpeedButtonClick\n press tile:9\n move tile:4");
  EXPECT_FLOAT_EQ(Time::scale(), 0.2f);
  EXPECT_TRUE(IsVisible("range"));
  Run("release\n wait 0.2");
  EXPECT_EQ(Time::scale(), 1.5f);

  // This drag comes 0.2 seconds after the landing on 4 and is refused. The same drag succeeds
  // after its own 0.3 seconds and another 0.5 have passed.
  DragTile(4, 5);
  EXPECT_THAT(HeroTiles(), ElementsAre(4));
  Wait(0.5f);
  DragTile(4, 5);
  EXPECT_THAT(HeroTiles(), ElementsAre(5));
}

TEST_F(BoardTest, TwinsMergeAndKeepEveryItem) {
  const GameItem &sword = ItemOf("Sword", 1), &bow = ItemOf("Bow", 1), &dice = ItemOf("Dice", 1),
                 &staff = ItemOf("Staff", 1);
  const Ally& survivor = Place(*kyle, 9);
  const Ally& other = Place(*kyle, 4);
  *survivor.allyInfo->itemDataList = {&sword, &dice, &staff};
  *other.allyInfo->itemDataList = {&sword, &bow};
  // The matching pair is marked on the board when the summon button is refreshed, so the highlight
  // is checked after this call.
  core().SummonButtonUpdate();
  EXPECT_EQ(world().TileGet(4).status(), TileStatus::Highlighted);

  // Five items meet in three slots. The two level 1 swords become one of level 2, which leaves
  // dice, staff, sword and bow; the bow does not fit and drops onto tile 9, just vacated by the
  // dragged hero.
  DragTile(9, 4);
  EXPECT_THAT(HeroTiles(), ElementsAre(4));
  EXPECT_EQ(survivor.allyInfo->stack, 2);
  EXPECT_FALSE(survivor.IsOnMoveCooldown());
  EXPECT_THAT(survivor.allyInfo->items(), ElementsAre(&dice, &staff, &ItemOf("Sword", 2)));
  EXPECT_EQ(ItemOn(9), &bow);
}

TEST_F(BoardTest, OtherHeroesSwapAndEightStarsMergeNoFurther) {
  const Ally& first = Place(*kyle, 9, 8);
  const Ally& second = Place(*kyle, 10, 8);
  const Ally& third = Place(*stacy, 0);
  // Same hero and same stars would merge below eight; here the pair stays as it was. The next drag
  // meets a different hero, so those two trade tiles.
  DragTile(9, 10);
  EXPECT_EQ(HeroOn(9), &first);
  DragTile(9, 0);
  EXPECT_THAT((std::array{first.tile(), second.tile(), third.tile()}), ElementsAre(0, 10, 9));
}

TEST_F(BoardTest, ItemsMoveMergeAndSwapButStayOffTheBoard) {
  const GameItem &sword = ItemOf("Sword", 1), &top = ItemOf("Bow", 3);
  Place(sword, 9);
  Place(sword, 10);
  const Item& firstTop = Place(top, 11);
  Place(top, 12);
  Place(*kyle, 0);
  Place(*stacy, 13);

  DragTile(9, 10);
  EXPECT_EQ(ItemOn(9), nullptr);
  EXPECT_EQ(ItemOn(10), &ItemOf("Sword", 2));
  // Level 3 bows do not merge, so the pair trades places and the tracked one ends on 12.
  DragTile(11, 12);
  EXPECT_EQ(firstTop.tile(), 12);
  DragTile(12, 22);
  // Tile 4 belongs to the board, so the item returns to 22.
  DragTile(22, 4);
  EXPECT_EQ(firstTop.tile(), 22);
  EXPECT_TRUE(IsVisible("GameUICoreItemDetailSingle"));

  DragTile(0, 22);
  EXPECT_EQ(firstTop.tile(), 22) << "a fielded hero cannot swap with an item";
  // The hero on 13 waits off the board, so unlike the fielded one it may trade places with the
  // item.
  DragTile(13, 22);
  EXPECT_EQ(firstTop.tile(), 13);
}

TEST_F(BoardTest, AHeroTakesThreeItemsAndRefusesAFourth) {
  const Ally& hero = Place(*kyle, 4);
  for (const char* type : {"Sword", "Bow", "Staff", "Dice"}) {
    // Tile 9 is free again on each pass because the hero took the item before. The fourth, the
    // dice, finds three slots filled and stays there.
    Place(ItemOf(type, 1), 9);
    DragTile(9, 4);
  }
  EXPECT_EQ(hero.allyInfo->items().size(), 3u);
  EXPECT_EQ(ItemOn(9), &ItemOf("Dice", 1));

  Run("tap tile:4\n until heroDetail");
  EXPECT_EQ(Time::scale(), 1);
}

TEST_F(BoardTest, SalesPayAndLetTheWaitingItemIn) {
  Place(*kyle, 4, 3);
  for (int tile = kBattleTileCount; tile < kTileCount; ++tile) Place(ItemOf("Sword", 2), tile);
  // With the standby tiles full, this bow has no place and must wait until one is freed.
  world().ItemCreate(ItemOf("Bow", 3));
  const int rubies = core().ruby;

  Run("press tile:4\n move 270,920");
  EXPECT_TRUE(IsVisible("sell/red"));
  EXPECT_EQ(TextAt("sell/price"), "+240");
  // Selling the sword on 12 frees the tile that the bow then takes. The rubies come from the
  // three-star hero and the emeralds from the sword.
  Run("release\n drag tile:12 270,920");
  EXPECT_EQ(core().ruby - rubies, 240);
  EXPECT_EQ(TextAt("battleCount/amount"), "0 / 9");
  EXPECT_EQ(core().emerald, 40);
  EXPECT_EQ(ItemOn(12), &ItemOf("Bow", 3));
}

TEST_F(BoardTest, ASoldHerosItemTakesItsTileWhenNoOtherIsFree) {
  Place(*kyle, 9).allyInfo->ItemAdd(ItemOf("Dice", 1));
  // With every other standby tile taken, the sold hero's own tile is the one place left for its
  // dice.
  for (int tile = 10; tile < kTileCount; ++tile) Place(ItemOf("Sword", 3), tile);
  Run("drag tile:9 270,920");
  EXPECT_EQ(ItemOn(9), &ItemOf("Dice", 1));
}

TEST_F(BoardTest, ClearingTheFieldLeavesNoItem) {
  Place(*kyle, 4).allyInfo->ItemAdd(ItemOf("Dice", 1));
  for (int i = 0; i < 20; ++i) world().ItemCreate(ItemOf("Sword", 3));
  // Clearing must empty the waiting list as well as the tiles, and the cleared hero must not drop
  // its dice as a new piece.
  core().PoolClear();
  core().RubyUpdate(60, true, false);
  EXPECT_TRUE(world().poolItem.Active().empty());
  EXPECT_TRUE(world().extraItems.empty());
}

TEST_F(BoardTest, LeavingInMidDragSendsThePieceHomeAndPauses) {
  Place(*kyle, 9);
  // The piece hangs over the sell area when the game goes to the background, so a wrong ending of
  // the drag would show up as a sale.
  Run("press tile:9\n move 270,920\n background\n foreground\n wait 1");
  EXPECT_EQ(Time::scale(), 0);
  Run("tap @ResumeClick");
  EXPECT_THAT(HeroTiles(), ElementsAre(9));
  EXPECT_EQ(Time::scale(), 1);
}

TEST_F(BoardTest, AutoMergeLosesNothingAtAnySpeed) {
  for (int speed = 0; speed < 3; ++speed) {
    // The survivors of the previous pass would join the next merge and upset the counts.
    core().PoolClear();
    for (int tile : {0, 1}) world().AllyCreate(*stacy, tile, 1);
    for (int tile : {4, 9, 10, 11, 12, 13, 14, 15}) world().AllyCreate(*kyle, tile, 1);
    for (int tile : {16, 17, 18, 19}) Place(ItemOf("Sword", 1), tile);
    Run("wait 1.5\n tap @AutoMergeClick");
    ASSERT_TRUE(driver().WaitUntil([&] { return !core().AutoMergeRunning; }));

    // Eight one-star Kyles halve to four, two and one, rising to four stars on the board tile.
    // Four level 1 swords likewise give one of level 3. The two Stacys, both fielded, are left
    // apart.
    EXPECT_THAT(HeroTiles(), ElementsAre(0, 1, 4)) << Time::scale();
    EXPECT_EQ(HeroOn(4)->allyInfo->stack, 4);
    ASSERT_EQ(world().poolItem.Active().size(), 1u);
    EXPECT_EQ(world().poolItem.Active()[0]->itemInfo.itemData, &ItemOf("Sword", 3));
    Run("tap @GameSpeedButtonClick");
  }
}

}  // namespace
}  // namespace tb
