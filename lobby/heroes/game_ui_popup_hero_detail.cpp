/*
 * Shows one hero up close and carries out its two actions, levelling up and going into the deck.
 * Set stores a copy of the record and draws it, then ShowRun grows the panel from scale 0. Every
 * draw reads that stored record, and hero() resolves it to the character held by the character
 * manager, so Set has to come before ShowRun or any redraw. A level-up goes through the server
 * save and comes back in LevelUpDone, which redraws the popup and the hero screen.
 */
#include "lobby/heroes/game_ui_popup_hero_detail.hpp"

#include <fmt/core.h>

#include "common/tables/game_character_manager.hpp"
#include "common/yield_cache.hpp"
#include "engine/assets/schema.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "lobby/heroes/game_ui_hero.hpp"
#include "lobby/heroes/game_ui_hero_frame.hpp"
#include "lobby/popups/game_ui_popup.hpp"

namespace tb {
namespace {

// The open panel comes to rest at this scale, not at 1.
constexpr float kPanelScale = 1.15f;

}  // namespace

void GameUIPopupHeroDetail::Describe(Schema<GameUIPopupHeroDetail>& schema) {
  using Self = GameUIPopupHeroDetail;
  schema.Field("heroFrame", &Self::heroFrame)
      .Field("statList", &Self::statList)
      .Field("valueList", &Self::valueList)
      .Field("levelUpButton", &Self::levelUpButton)
      .Field("levelUpButtonGold", &Self::levelUpButtonGold)
      .Field("levelUpButtonTitle", &Self::levelUpButtonTitle)
      .Field("levelUpButtonObtain", &Self::levelUpButtonObtain)
      .Field("levelUpFx", &Self::levelUpFx)
      .Field("canGet", &Self::canGet)
      .Field("useButton", &Self::useButton)
      .Handler("Close", &Self::Close)
      .Handler("LevelUpClick", &Self::LevelUpClick)
      .Handler("UseClick", &Self::UseClick);
}

// Hide comes last because it switches off heroDetail, which must have been found by then.
void GameUIPopupHeroDetail::Init(GameUIPopup&) {
  heroDetail = node().At("heroDetail");
  heroName = heroDetail->At<Text>("name");
  skillDesc = heroDetail->At<Text>("skill/Text_Value");
  star = heroDetail->At("star");
  Hide();
}

// The effect is switched off along with the panel; left active, it would show again as soon as the
// popup's node is next activated.
void GameUIPopupHeroDetail::Hide() {
  Popup::Hide();
  heroDetail->SetActive(false);
  levelUpFx->SetActive(false);
}

// Looks the character up by id on each call instead of keeping a reference. A record must have
// been set, since value() throws on an empty optional, and its id must be known to the manager,
// because the result is dereferenced unchecked.
GameCharacter& GameUIPopupHeroDetail::hero() const {
  return *gameManager->characterManager().FindCharacterById(allyInfo.value().allyData->id);
}

void GameUIPopupHeroDetail::Set(const AllyInfo& record) {
  // Stored before DisplayUpdate, which reads everything from it.
  allyInfo = record;
  DisplayUpdate();
  node().SetActive(true);
  heroDetail->SetActive(true);
  // A tween still running from an earlier open or close would go on writing the scale, so it is
  // stopped before the panel is put at 0 for ShowRun.
  tween::Kill(*heroDetail);
  heroDetail->SetLocalScale(0);
}

Task GameUIPopupHeroDetail::ShowRun() {
  tween::Scale(*heroDetail, kPanelScale, 0.2f).Ease(Ease::OutBack);
  // Half the length of the tween, so the tutorial check runs while the panel is still growing.
  co_await YieldCache::WaitForSeconds(0.1f);
  // The lesson waits for a hero that can be levelled up, as it points at the level-up button.
  if (popups().TutorialIsDue(TutorialDoneMenu::HeroLevelUp) && player().HeroLevelUpIsPossible(hero())) {
    popups().TutorialShow(levelUpButton->node(), TutorialDoneMenu::HeroLevelUp, 1);
  }
}

Task GameUIPopupHeroDetail::CloseRun() {
  PlaySound(SoundEffect::Close);
  tween::Scale(*heroDetail, 0, 0.1f).Ease(Ease::InBack);
  // As long as the shrinking tween, so the dim starts to go only when the panel is gone.
  co_await YieldCache::WaitForSeconds(0.1f);
  co_await popups().DimedHide();
}

void GameUIPopupHeroDetail::DisplayUpdate() {
  // The quality stands in coloured brackets before the name. Both are localised by key: id 7 looks
  // up "hero.id7.name".
  heroName->SetText(fmt::format("<color=#{}>[{}]</color> {}",
                                GameCommon::GAME_UI_QUALITY_TEXT_COLOR[ToInt(hero().quality)],
                                GameCommon::GetString(fmt::format("hero.quality.{}", NameOf(hero().quality))),
                                GameCommon::GetString(fmt::format("hero.id{}.name", hero().id))));
  heroFrame->Show(hero(), 0);
  // Each child stands for a whole stack count, so at most one is active: a stack of 3 lights only
  // the child at index 2. A stack of 0, or one above the child count, lights none.
  for (int i = 0; i < star->childCount(); ++i) star->child(i).SetActive(allyInfo->stack == i + 1);
  StatsShow();
  ButtonsShow();
}

void GameUIPopupHeroDetail::StatsShow() {
  const AllyInfo& record = *allyInfo;
  // What the next level would add, shown in green after the attack power only. At the highest
  // level there is no next value, so it stays empty.
  const std::string growth =
      player().HeroLevelIsMax(hero()) ? "" : " <color=#70FF70>+" + record.GetAttackPowerNextDisplay();
  // The order here is the order of the rows. Both lists need at least these six entries, or at()
  // throws.
  const std::pair<std::string, std::string> stats[] = {
      {"AttackPower", record.GetAttackPowerDisplay() + growth},
      {"AttackSpeed", record.GetAttackSpeedDisplay()},
      {"SkillPower", record.GetSkillPowerDisplay()},
      {"CriticalChance", record.GetCriticalChanceDisplay()},
      {"AttackType", record.GetAttackTypeDisplay()},
      {"CriticalDamage", record.GetCriticalDamageDisplay()},
  };
  for (std::size_t i = 0; i < std::size(stats); ++i) {
    statList.at(i)->SetText(GameCommon::GetString("hero.stat." + stats[i].first));
    valueList.at(i)->SetText(stats[i].second);
  }
  skillDesc->SetText(record.GetSkillDescDisplay());
}

// An unowned hero is told where to come from: the stage that unlocks it, or a chest once it is
// unlocked. An owned one gets text only at the highest level.
std::string GameUIPopupHeroDetail::HintGet() const {
  switch (player().HeroLevelStatusGet(hero())) {
    case HeroLevelStatus::Locked:
      return UnlockText(hero().reach);
    case HeroLevelStatus::Unlocked: {
      if (player().HeroLevelUpIsPossible(hero())) return {};
      // The quality's number is read as a chest's number; a quality with no matching chest falls
      // back to Gold.
      const Chest source = EnumFromInt<Chest>(ToInt(hero().quality)).value_or(Chest::Gold);
      return GameCommon::GetString(fmt::format("popup.hero.detail.canGetFrom{}Chest", NameOf(source)));
    }
    case HeroLevelStatus::Normal:
      break;
  }
  // Reads the use button's state, so ButtonsShow must have set that button first.
  return player().HeroLevelIsMax(hero()) && !useButton->activeSelf()
             ? GameCommon::GetString("popup.hero.detail.maxLevel")
             : "";
}

void GameUIPopupHeroDetail::ButtonsShow() {
  const bool owned = player().HeroLevelStatusGet(hero()) == HeroLevelStatus::Normal;
  const bool possible = player().HeroLevelUpIsPossible(hero());
  // Only an owned hero that is not yet in a slot can be used, and only while the hero screen is up
  // to take it.
  useButton->SetActive(owned && !player().HeroSlotContains(hero().id) && gameManager->gameUIHero->IsShow());
  canGet->SetText(HintGet());

  // An owned hero keeps the button until the highest level, greyed out while a level-up is not
  // possible. An unowned one gets it only when it can be obtained right now.
  levelUpButton->node().SetActive(owned ? !player().HeroLevelIsMax(hero()) : possible);
  levelUpButton->SetInteractable(possible);
  levelUpButtonObtain->SetActive(!owned);
  levelUpButtonTitle->SetActive(owned);
  levelUpButtonGold->node().SetActive(owned);
  levelUpButtonGold->SetText(hero().level == 0 ? GameCommon::GetString("hero.locked")
                                               : player().HeroLevelGoldDisplay(hero()));
  levelUpButtonGold->color = player().HeroLevelUpGoldEnough(hero()) ? kWhite : kRed;
}

// The level and the mission progress both change before the save is requested, so one save covers
// them. The redraw is handed over as the save's callback and does not happen on the click itself.
void GameUIPopupHeroDetail::LevelUpClick() {
  popups().TutorialFinish(TutorialDoneMenu::HeroLevelUp);
  player().HeroLevelUp(hero());
  player().MissionProgressAdd(Mission::HeroLevelUp, 1);
  player().SaveServerWait({.saveType = SaveType::HeroLevelUp}, [this] { LevelUpDone(); });
}

void GameUIPopupHeroDetail::LevelUpDone() {
  PlaySound(SoundEffect::CoreHeroMerge);
  // Switched off first, so that an effect still active from the previous level-up starts over.
  levelUpFx->SetActive(false);
  levelUpFx->SetActive(true);
  DisplayUpdate();
  // The hero screen shows the same hero among its slots and cards, so both are redrawn too.
  gameManager->gameUIHero->SlotUpdate();
  gameManager->gameUIHero->CardUpdate();
}

void GameUIPopupHeroDetail::UseClick() {
  PlaySound(SoundEffect::Open);
  // Close only starts the closing task and returns, so Use runs while the panel is still
  // shrinking. The record stays set through the closing.
  Close();
  gameManager->gameUIHero->Use(*allyInfo);
}

}  // namespace tb
