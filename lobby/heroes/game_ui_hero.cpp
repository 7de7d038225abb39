/*
 * Fills the hero screen and runs the swap of a hero into the deck. Init spawns the cards, and Show
 * and the update methods refill them from the player's data. Use stores the hero and starts the
 * pulses; a tapped card then calls UseOn, which replaces the slot's hero, ends the mode, redraws
 * and saves. Whether the mode is on is read from the cancel button, not from useAllyInfo, which
 * keeps its value after a cancel.
 */
#include "lobby/heroes/game_ui_hero.hpp"

#include <algorithm>

#include "common/tables/game_character_manager.hpp"
#include "engine/assets/schema.hpp"
#include "engine/ui/layout.hpp"
#include "lobby/heroes/game_ui_hero_frame.hpp"
#include "lobby/popups/game_ui_popup.hpp"

namespace tb {

void GameUIHero::Describe(Schema<GameUIHero>& schema) {
  schema.Field("unlockedTitle", &GameUIHero::unlockedTitle)
      .Field("unlocked", &GameUIHero::unlocked)
      .Field("lockedTitle", &GameUIHero::lockedTitle)
      .Field("locked", &GameUIHero::locked);
}

int GameUIHero::SlotCount() { return GameCharacterManager::HeroSlotCount(); }

void GameUIHero::Init(LobbyApp& app) {
  Bind(app);
  slot = node().At("SafeArea/slot");
  unlockedTitle->SetActive(false);
  CardsMake(*unlocked);
  lockedTitle->SetActive(false);
  CardsMake(*locked);
  RebuildLayout();
}

void GameUIHero::CardsMake(Node& list) {
  // CardsShow can only fill cards that exist, so each list gets the hero count less the deck
  // slots: 20 heroes and 5 slots make 15 cards. Children already in the list are counted in.
  while (list.childCount() + SlotCount() < gameManager->characterManager().GetCharacterCount()) {
    Node& card = Spawn("_game/GameUIHeroFrame", list);
    card.Get<GameUIHeroFrame>().SetOriginScale();
    card.SetActive(false);
  }
}

void GameUIHero::Show() {
  gameManager->ScreenShow(node());
  SlotUpdate();
  CardUpdate();
  popups().heroUseCancel->SetActive(false);
  // Without a stored hero, OnDisable has no swap to cancel.
  useAllyInfo.reset();
  if (popups().TutorialIsDue(TutorialDoneMenu::HeroLevelUp))
    popups().TutorialShow(slot->child(0), TutorialDoneMenu::HeroLevelUp, 1);
  popups().HandUpdate();
}

void GameUIHero::SlotUpdate() {
  for (int i = 0; i < SlotCount(); ++i) {
    slot->child(i).SetLocalScale(1);
    slot->child(i).Get<GameUIHeroFrame>().Show(player().HeroSlotGet(i), 0);
  }
}

void GameUIHero::CardUpdate() {
  std::vector<GameCharacter*> available = gameManager->characterManager().UnlockedList();
  // Higher status values come first, and heroes of equal status keep their order from
  // UnlockedList.
  std::ranges::stable_sort(available, std::greater(),
                           [this](const GameCharacter* hero) { return player().HeroLevelStatusGet(*hero); });
  CardsShow(*unlockedTitle, *unlocked, available);
  CardsShow(*lockedTitle, *locked, gameManager->characterManager().LockedList());
  RebuildLayout();
}

void GameUIHero::CardsShow(Node& title, Node& list, const std::vector<GameCharacter*>& heroes) {
  title.SetActive(!heroes.empty());
  for (int i = 0; i < list.childCount(); ++i) {
    if (i < std::ssize(heroes)) {
      list.child(i).Get<GameUIHeroFrame>().Show(*heroes[i], 0);
    } else {
      // Spare cards are hidden, not destroyed, so a later update can use them again.
      list.child(i).SetActive(false);
    }
  }
}

void GameUIHero::RebuildLayout() { Layout::Rebuild(*unlocked->parent()); }

void GameUIHero::Use(const AllyInfo& allyInfo) {
  popups().heroUseCancel->SetActive(true);
  useAllyInfo = allyInfo;
  for (GameUIHeroFrame* card : slot->GetAllBelow<GameUIHeroFrame>()) card->UseAnimationStart();
  for (GameUIHeroFrame* card : unlocked->GetAllBelow<GameUIHeroFrame>()) {
    // A hidden card may keep the hero of an earlier update, so matching allyData alone is not
    // enough.
    if (card->isLive() && card->allyData == allyInfo.allyData) card->UseAnimationStart();
  }
}

void GameUIHero::UseCancel() {
  popups().heroUseCancel->SetActive(false);
  for (GameUIHeroFrame* card : node().GetAllBelow<GameUIHeroFrame>()) card->UseAnimationKill();
}

bool GameUIHero::UseIsOn() const { return popups().heroUseCancel->activeSelf(); }

void GameUIHero::UseOn(const GameUIHeroFrame& card) {
  // A tap on a card outside the deck leaves the mode on. The sibling index below serves as the
  // deck position, so the children of slot must stay in deck order.
  if (card.node().parent() != slot.get()) return;
  player().DeckReplace(card.node().siblingIndex(), useAllyInfo.value().allyData->id);
  UseCancel();
  SlotUpdate();
  CardUpdate();
  player().SaveServerWait({.saveType = SaveType::DeckReplace});
}

void GameUIHero::OnDisable() {
  // The cancel button is the popup manager's, and would stay up over the other tabs and the battle.
  if (useAllyInfo && !node().isDoomed()) UseCancel();
}

}  // namespace tb
