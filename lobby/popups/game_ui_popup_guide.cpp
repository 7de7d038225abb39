// The lobby's tutorial: the spotlight and the pointing hand.
#include <fmt/core.h>

#include "battle/screen/game_ui_core.hpp"
#include "common/yield_cache.hpp"
#include "engine/core/log.hpp"
#include "engine/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/text.hpp"
#include "lobby/goals/game_ui_popup_mail.hpp"
#include "lobby/goals/game_ui_popup_start_challenge.hpp"
#include "lobby/play/game_ui_play.hpp"
#include "lobby/popups/game_ui_popup.hpp"
#include "lobby/popups/game_ui_popup_confirm.hpp"
#include "lobby/settings/game_ui_popup_settings.hpp"
#include "lobby/shop/game_ui_popup_chest.hpp"

namespace tb {
namespace {

/// Of the screen's height.
constexpr float kHandBob = 0.02f;
// One way only: with the yoyo loop, up and back again takes one second.
constexpr float kHandBobSeconds = 0.5f;

}  // namespace

// The stage must match exactly. Once the player is past it, a lesson that was never finished is no
// longer open either.
bool GameUIPopup::TutorialIsOpen(TutorialDoneMenu step) const {
  return player().StageGet() == GameCommon::GAME_TUTORIAL_HERO_NEXT_STAGE &&
         !player().TutorialDoneMenuGet(step);
}

// Narrower than TutorialIsOpen: the player must also be able to afford what the lesson asks for.
bool GameUIPopup::TutorialIsDue(TutorialDoneMenu step) const {
  if (!TutorialIsOpen(step)) return false;
  // A player who lost the first battle has been here before, and may have spent what the lesson needs.
  if (step == TutorialDoneMenu::HeroLevelUp) return player().HeroLevelUpIsPossible(player().HeroSlotGet(0));
  // Every step but the hero's level-up needs a bronze key, or enough gems for a bronze chest.
  return player().GoodsGet(Goods::KeyBronze) > 0 ||
         player().GemGet() >= GameUIPopupChest::chestGemPrice[ToInt(Chest::Bronze)];
}

void GameUIPopup::TutorialShow(Node& target, TutorialDoneMenu step, int lesson) {
  MaskShow(target, fmt::format("tutorial.menu.{}.{}", NameOf(step), lesson), "bottom");
  gameManager->LogEvent(fmt::format("Tutorial_Menu_{}_{}", NameOf(step), lesson));
}

// Does nothing for a step that is done or whose stage has passed, so a late call cannot clear a
// spotlight that belongs to something else.
void GameUIPopup::TutorialFinish(TutorialDoneMenu step) {
  if (!TutorialIsOpen(step)) return;
  player().TutorialDoneMenuSet(step);
  MaskHide();
}

void GameUIPopup::MaskShow(Node& target, std::string_view key, std::string_view position) {
  // A target has one entry at most. Showing it again moves it to the top of the stack with its new
  // text.
  std::erase_if(spotlights_, [&](const Spotlight& spotlight) { return spotlight.target == &target; });
  spotlights_.push_back({target, std::string(key), std::string(position)});
  SpotlightDraw();
}

void GameUIPopup::SpotlightDraw() {
  // Needs at least one spotlight: MaskShow has just pushed one, and Update checks before it calls.
  const Spotlight& spotlight = spotlights_.back();
  mask->SetActive(true);
  mask->At<CutOut>("Unmask").FitTo(*spotlight.target);
  // Both places are visited each time, so the text and bubble of the previous spotlight are
  // cleared when the new one uses the other place.
  for (const std::string position : {"bottom", "middle"}) {
    const bool used = position == spotlight.position;
    Text& hint = mask->At<Text>(position + "Text");
    hint.SetText(used ? GameCommon::GetString(spotlight.key) : "");
    mask->At(position + "Bubble").SetActive(used);
  }
  StartTask(HandShow(spotlight.target));
}

// Drops the whole stack, not just the spotlight on top.
void GameUIPopup::MaskHide() {
  spotlights_.clear();
  mask->SetActive(false);
  HandClickHide();
}

/// The back key can close the popup that the spotlight is on. It then returns to the control that opened it.
void GameUIPopup::Update() {
  // One entry is dropped per call. If the control beneath is hidden too, the next call drops that
  // one, until a visible target is found or the mask goes.
  if (spotlights_.empty() || spotlights_.back().target->activeInHierarchy()) return;
  spotlights_.pop_back();
  spotlights_.empty() ? MaskHide() : SpotlightDraw();
}

void GameUIPopup::HandUpdate() {
  // Under a spotlight there is just one control to point at.
  if (!spotlights_.empty()) {
    // The hand stays away while the confirm dialog is open; its closeClick calls this method again
    // to bring the hand back.
    if (!confirm->IsActive()) StartTask(HandShow(spotlights_.back().target));
    return;
  }
  // Until both lessons are done, the hand is left just as it is.
  if (!player().TutorialDoneMenuGet(TutorialDoneMenu::TutorialEquipment) ||
      !player().TutorialDoneMenuGet(TutorialDoneMenu::ShopSummon)) {
    return;
  }
  // Taken down before the checks, so each return below leaves no hand on the screen.
  HandClickHide();
  Log::Info("HandUpdate");
  const bool covered = settings->IsActive() || mail->IsActive() || Got->activeSelf() ||
                       startChallenge->IsActive() || confirm->IsActive();
  if (covered || !gameManager->IsPlayScreenShown() || gameManager->battleScreen()->IsShow()) return;
  Log::Info("HandUpdate2");
  if (player().StageGet() == 1 && player().StageCurrentGet() == 1)
    StartTask(HandShow(gameManager->gameUIPlay->battleButton));
}

Task GameUIPopup::HandShow(Handle<Node> target) {
  co_await YieldCache::WaitForEndOfFrame;
  // A screen that is shown for the first time has not been laid out yet.
  Layout::Rebuild(target->TryGetAbove<Canvas>()->node());
  // The target may have been hidden during the wait for the end of the frame.
  if (target->activeInHierarchy()) HandClickShow(*target);
}

void GameUIPopup::HandClickShow(const Node& target) {
  // Ends the earlier bob first. Two endless tweens would otherwise pull at the same hand.
  HandClickHide();
  hand->SetActive(true);
  // Raised by half the target's scaled height: a size of 100 at scale 2 puts the hand 100 above
  // the target's position.
  hand->SetPosition(target.position() + kUp * (target.size().y * target.worldScale().y * 0.5f));
  // The end is an absolute height, so the position has to be set first. On a screen 1000 high the
  // hand rises by 20.
  tween::MoveY(*hand, hand->position().y + kHandBob * Screen::height(), kHandBobSeconds)
      .Ease(Ease::InOutSine)
      .Loops(kForever, Loop::Yoyo)
      .RealTime();
}

void GameUIPopup::HandClickHide() {
  // The bob loops forever and does not end by itself.
  tween::Kill(*hand);
  hand->SetActive(false);
}

}  // namespace tb
