/*
 * Fills a panel from one hero's record and carries out what the player does to that hero there.
 * Show stores the record and draws it, and ShowUpdate draws the same record again while the panel
 * is open. Taking an item off or selling does not rely on the record alone: ShownHero looks up the
 * living unit by the record's id, and both actions do nothing when it is gone. The sell popup is a
 * separate node that Show and Hide both close.
 */
#include "battle/panels/game_ui_core_hero_detail.hpp"

#include "battle/panels/game_ui_core_item_detail.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "battle/units/ally.hpp"
#include "battle/world/game_world.hpp"
#include "common/game_common.hpp"
#include "common/sound_manager.hpp"
#include "common/tables/game_character.hpp"
#include "common/widgets/game_ui_property.hpp"
#include "engine/assets/schema.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/text.hpp"

namespace tb {
namespace {

// One line of the stats block: where its node sits, the key of its label, and the AllyInfo getter
// that prints its value.
struct Stat {
  std::string_view path;
  std::string_view labelKey;
  std::string (AllyInfo::*value)() const;
};

// Init binds the nodes and DisplayUpdate fills them by the same index, so a stat is added or moved
// here alone, with kStats kept equal to the number of rows.
constexpr std::array<Stat, GameUICoreHeroDetail::kStats> kStatTable{{
    {"stats/row0/Stats", "hero.stat.AttackPower", &AllyInfo::GetAttackPowerDisplay},
    {"stats/row0/Stats (1)", "hero.stat.AttackSpeed", &AllyInfo::GetAttackSpeedDisplay},
    {"stats/row0/Stats (2)", "hero.stat.AttackType", &AllyInfo::GetAttackTypeDisplay},
    {"stats/row1/Stats", "hero.stat.SkillPower", &AllyInfo::GetSkillPowerDisplay},
    {"stats/row1/Stats (1)", "hero.stat.CriticalChance", &AllyInfo::GetCriticalChanceDisplay},
    {"stats/row1/Stats (2)", "hero.stat.CriticalDamage", &AllyInfo::GetCriticalDamageDisplay},
}};

// Builds a coloured quality tag, then the name and level, in the shape `[quality] name Lv.3`.
// Quality indexes the colour table, so each quality needs an entry there.
std::string Title(const GameCharacter& hero) {
  return fmt::format("<color=#{}>[{}]</color> {} Lv.{}",
                     GameCommon::GAME_UI_QUALITY_TEXT_COLOR[ToInt(hero.quality)],
                     GameCommon::GetString(fmt::format("hero.quality.{}", NameOf(hero.quality))),
                     GameCommon::GetString(fmt::format("hero.id{}.name", hero.id)), hero.level);
}

}  // namespace

void GameUICoreHeroDetail::Describe(Schema<GameUICoreHeroDetail>& schema) {
  using Detail = GameUICoreHeroDetail;
  schema.Handler("HideClick", &Detail::HideClick)
      .Handler("ItemRemove0", &Detail::ItemRemove0)
      .Handler("ItemRemove1", &Detail::ItemRemove1)
      .Handler("ItemRemove2", &Detail::ItemRemove2)
      .Handler("SellPopupOpen", &Detail::SellPopupOpen)
      .Handler("SellButtonClick", &Detail::SellButtonClick)
      .Handler("SellPopupHideClick", &Detail::SellPopupHideClick);
}

void GameUICoreHeroDetail::Init(GameUICore& core) {
  gameCore = core;
  heroDetail = node().At("heroDetail");
  heroName = heroDetail->At<Text>("name");
  skillDesc = heroDetail->At<Text>("skill/Text_Value");
  property = heroDetail->At("GameUIProperty");
  personality = heroDetail->At("GameUIPersonality");
  star = heroDetail->At("star");
  sellPopup = node().At("sellPopup");
  sellPopupPrice = sellPopup->At<Text>("frame/infoBG/price");
  // The label and the value are both children of the node that the table names.
  for (int i = 0; i < kStats; ++i) {
    statList[i] = heroDetail->At(kStatTable[i].path).At<Text>("Text_Stat");
    valueList[i] = heroDetail->At(kStatTable[i].path).At<Text>("Text_Value");
  }
  for (int i = 0; i < AllyInfo::kItemsMax; ++i) {
    itemDetailList[i] = heroDetail->At("items").child(i).Get<GameUICoreItemDetail>();
    // A card is given the core before anything can show it or tap it.
    itemDetailList[i]->Init(core);
  }
  ItemReset();
  // Hide also closes the sell popup, so it has to come after sellPopup is bound.
  Hide();
}

void GameUICoreHeroDetail::Show(AllyRecord record) {
  // The record is stored first, because DisplayUpdate reads only allyInfo. The nodes are switched
  // on last, when their contents are already right.
  allyInfo = std::move(record);
  DisplayUpdate();
  SellPopupHide();
  heroDetail->SetActive(true);
  node().SetActive(true);
}

// Only a redraw: a buff that wears off must not close the sell popup under the player's finger.
void GameUICoreHeroDetail::ShowUpdate() {
  // The check also guards the record: DisplayUpdate dereferences allyInfo, which is not set before
  // the first Show, and Init leaves the panel hidden.
  if (IsActive()) DisplayUpdate();
}

void GameUICoreHeroDetail::DisplayUpdate() {
  const AllyInfo& hero = *allyInfo;
  heroName->SetText(Title(*hero.allyData));
  for (int i = 0; i < kStats; ++i) {
    statList[i]->SetKey(kStatTable[i].labelKey);
    // Calls the getter from the table on this hero through its member pointer.
    valueList[i]->SetText((hero.*kStatTable[i].value)());
  }
  skillDesc->SetText(hero.GetSkillDescDisplay());
  property->Get<GameUIProperty>().SetProperty(hero.allyData->property);
  personality->SetActive(false);
  // Exactly one child is lit for a stack within range: a stack of 2 shows child 1 and hides the
  // others.
  for (int i = 0; i < star->childCount(); ++i) star->child(i).SetActive(i == hero.stack - 1);
  for (int i = 0; i < AllyInfo::kItemsMax; ++i) {
    // Slots past the hero's last item are hidden, or they would keep the card of the hero shown
    // before.
    if (i < std::ssize(hero.items())) {
      itemDetailList[i]->Show(hero.ItemGet(i));
    } else {
      itemDetailList[i]->Hide();
    }
  }
}

void GameUICoreHeroDetail::Hide() {
  node().SetActive(false);
  heroDetail->SetActive(false);
  SellPopupHide();
}

void GameUICoreHeroDetail::HideClick() {
  gameCore->SoundPlay(SoundEffect::Close);
  Hide();
}

Ally* GameUICoreHeroDetail::ShownHero() const {
  // Looked up anew at each call, since the battle goes on and the unit may leave while its panel
  // is open.
  return allyInfo ? gameCore->gameWorld->AllyGetByID(allyInfo->id) : nullptr;
}

// ---- Items

void GameUICoreHeroDetail::ItemReset() {
  for (const auto& card : itemDetailList) card->Hide();
}

void GameUICoreHeroDetail::ItemRemoveClick(int index) {
  Log::Info("ItemRemove{}()", index);
  ItemRemove(index);
}

void GameUICoreHeroDetail::ItemRemove(int index) {
  Ally* hero = ShownHero();
  // The three item buttons have fixed indexes, so an index can lie past the items that the hero
  // carries now.
  if (!hero || index >= std::ssize(hero->allyInfo->items())) return;
  gameCore->SoundPlay(SoundEffect::Close);
  // Fetched before the removal, after which the index no longer stands for this item.
  const GameItem& item = hero->allyInfo->ItemGet(index);
  hero->allyInfo->ItemRemove(index);
  gameCore->gameWorld->ItemCreate(item);
  // Redraws from the unit's own record, so the freed slot disappears; this closes an open sell
  // popup as well.
  Show(hero->allyInfo);
  hero->BadgeUpdate();
}

// ---- Selling

void GameUICoreHeroDetail::SellPopupOpen() {
  if (!allyInfo) return;
  sellPopup->SetActive(true);
  gameCore->SoundPlay(SoundEffect::Open);
  sellPopupPrice->SetText(std::to_string(allyInfo->SellPriceGet()));
}

void GameUICoreHeroDetail::SellButtonClick() {
  Ally* hero = ShownHero();
  if (!hero) return;
  gameCore->SoundPlay(SoundEffect::CoreHeroMove);
  hero->Remove(nullptr, false);
  gameCore->RubyUpdate(hero->sellPrice(), true, false);
  Hide();
  gameCore->TileReset();
}

void GameUICoreHeroDetail::SellPopupHideClick() {
  gameCore->SoundPlay(SoundEffect::Close);
  SellPopupHide();
}

}  // namespace tb
