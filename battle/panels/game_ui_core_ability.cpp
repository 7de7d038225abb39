/*
 * Offers abilities as a row of cards and hands the chosen one to the ability manager. Show draws
 * the offers, halts the battle and starts the reveal. A click starts Pick, which lets the card
 * glow, closes the panel, applies the ability and only then gives the game its speed back. The
 * drawn list is kept from Show to Pick, because a card is known only by its position in the row.
 */
#include "battle/panels/game_ui_core_ability.hpp"

#include <algorithm>

#include "battle/abilities/game_ability_manager.hpp"
#include "battle/battle_app.hpp"
#include "battle/panels/panel_parts.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "common/sound_manager.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tween.hpp"
#include "player/player_data_manager.hpp"

namespace tb {
namespace {

constexpr float kCardScale = 1.15f;
constexpr float kRecommendScale = 0.8f;

void AbilityCardSet(Node& card, const GameAbility& ability) {
  card.At<Text>("name").SetText(ability.GetDisplayName());
  card.At<Image>("image").sprite = ability.image;
  card.At<Text>("infoBG/text").SetText(ability.GetDisplayDesc());
  Image& glow = card.At<Image>("glow");
  // A fade left from an earlier pick would go on writing the alpha that is reset next.
  tween::Kill(glow);
  glow.color = kWhite.WithAlpha(0);
  card.At("recommend").SetActive(false);
}

}  // namespace

void AbilityCardsSet(Node& row, const std::vector<const GameAbility*>& abilities) {
  for (int i = 0; i < row.childCount(); ++i) {
    Node& card = row.child(i);
    // The row's own cards set the limit. With two abilities and three cards, the third is hidden
    // and its index never read.
    card.SetActive(i < std::ssize(abilities));
    if (card.activeSelf()) AbilityCardSet(card, *abilities[i]);
  }
}

void GameUICoreAbility::Init(GameUICore& core) {
  gameCore = core;
  gameManager = core.gameManager;
  Dimed = node().At("Dimed");
  title = node().At("title");
  row0 = node().At("row0");
  refresh = node().At("refresh");
  message = node().At("message");
  for (int i = 0; i < row0->childCount(); ++i) {
    // The index is captured by value, as the loop variable is gone by the time of a click.
    row0->child(i).Add<Button>().onClick = Action(*this, "GameUICoreAbility.Click", [this, i] {
      Log::Info("ability click{}", i);
      StartTask(Pick(i));
    });
  }
  // Hide uses gameCore, so it cannot come before the assignment at the top.
  Hide();
}

void GameUICoreAbility::Show() {
  if (gameManager->player().IsTutorial() || gameCore->status == Status::End) return;
  abilities = gameManager->abilityManager().GetThreeRandomAbilitys();
  // Has to come before the battle is halted: with no card to pick, nothing would start it again.
  // The search for the best card also needs at least one.
  if (abilities.empty()) return;

  isSelected = false;
  FieldSuspend(*gameCore);
  Dimed->SetActive(true);
  Dimed->Get<CanvasGroup>().alpha = 1;

  AbilityCardsSet(*row0, abilities);
  // The first of equals wins: recommend values 2, 5, 5 mark the second card. If the highest is
  // negative, no card is marked.
  const auto best = std::ranges::max_element(abilities, {}, &GameAbility::recommend);
  if ((*best)->recommend >= 0) {
    // Comes after AbilityCardsSet, which switches the marks off. At scale 0 this one is active but
    // unseen until RevealCards pops it in.
    Node& mark = row0->child(static_cast<int>(best - abilities.begin())).At("recommend");
    mark.SetActive(true);
    mark.SetLocalScale(0);
  }

  message->SetActive(true);
  message->Get<CanvasGroup>().alpha = 0;
  node().SetActive(true);
  // Ends what is left of an earlier showing, so that two reveals do not scale the same cards.
  StopAllTasks();
  StartTask(ShowRun());
}

void GameUICoreAbility::Hide() {
  node().SetActive(false);
  gameCore->ProjectileLoopSoundResume();
}

void GameUICoreAbility::ItemHide() {
  for (Node& card : row0->children()) card.SetLocalScale(0);
}

Task GameUICoreAbility::ShowRun() {
  gameCore->GameSpeedZero();
  title->SetLocalScale(0);
  ItemHide();
  PopIn(*title);
  co_await Delay(0.2f);
  co_await RevealCards();
  co_await Delay(0.5f);
  // The game speed is 0 by now, so the fade has to run in real time.
  tween::Fade(message->Get<CanvasGroup>(), 1, 0.5f).Ease(Ease::Linear).RealTime();
}

Task GameUICoreAbility::RevealCards() {
  Handle<Node> recommended;
  for (int i = 0; i < std::ssize(abilities); ++i) {
    Node& card = row0->child(i);
    gameCore->SoundPlay(SoundEffect::RewardGet);
    PopIn(card, kCardScale);
    // An active mark is how Show passes on the recommended card. It is remembered here and popped
    // in after the whole row.
    if (Node& mark = card.At("recommend"); mark.activeSelf()) recommended = mark;
    co_await Delay(0.1f);
  }
  co_await Delay(0.1f);
  if (recommended) {
    gameCore->SoundPlay(SoundEffect::CoreItemEquip);
    PopIn(*recommended, kRecommendScale);
  }
  co_await Delay(0.1f);
}

Task GameUICoreAbility::Pick(int index) {
  if (isSelected) {
    Log::Info("isSelected");
    co_return;
  }
  // Set before the first wait, so a second click during the glow ends above and only one ability
  // is granted.
  isSelected = true;
  message->SetActive(false);
  tween::Fade(row0->child(index).At<Image>("glow"), 1, 1).Ease(Ease::OutBack).RealTime();
  co_await Delay(1);

  Hide();
  // Applied before the speed returns, so the battle resumes with the ability already in force.
  gameManager->abilityManager().SelectAbility(*abilities.at(index));
  gameCore->GameSpeedBack();
}

}  // namespace tb
