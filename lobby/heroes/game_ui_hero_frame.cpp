/*
 * Draws one hero card, for the deck and for the lists, and routes a tap on it. Show fills the card
 * from the character and the player's level status, leaving the card bar to ProgressShow unless
 * the hero is locked. It also ends a running pulse, so a redrawn card is back at its resting
 * scale. Click gives the tap to the screen's swap mode if that is on, and otherwise opens the hero
 * detail.
 */
#include "lobby/heroes/game_ui_hero_frame.hpp"

#include <fmt/core.h>

#include "common/tables/game_character_manager.hpp"
#include "common/widgets/game_ui_property.hpp"
#include "common/widgets/multi_image_button.hpp"
#include "engine/assets/schema.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "lobby/heroes/game_ui_hero.hpp"
#include "lobby/heroes/game_ui_popup_hero_detail.hpp"
#include "lobby/popups/game_ui_popup.hpp"

namespace tb {
namespace {

// By GameQuality.
constexpr Color backGlowColorList[] = {{0.5f, 1, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 0}};
constexpr Color glowColorList[] = {
    {0.2f, 0.8f, 0.2f}, {0.2f, 0.5f, 0.8f}, {0.5f, 0.2f, 0.8f}, {0.8f, 0.5f, 0.2f}};

constexpr float kPulse = 1.1f;

}  // namespace

void GameUIHeroFrame::Describe(Schema<GameUIHeroFrame>& schema) {
  using Self = GameUIHeroFrame;
  schema.Field("frameList", &Self::frameList)
      .Field("backGlow", &Self::backGlow)
      .Field("glow", &Self::glow)
      .Field("level", &Self::level)
      .Field("allyImage", &Self::allyImage)
      .Field("property", &Self::property)
      .Field("cardSlider", &Self::cardSlider)
      .Field("cardSliderText", &Self::cardSliderText)
      .Field("cardSliderFill", &Self::cardSliderFill)
      .Field("count", &Self::count)
      .Field("cardSliderFillNormal", &Self::cardSliderFillNormal)
      .Field("cardSliderFillLevelUp", &Self::cardSliderFillLevelUp)
      .Field("reach", &Self::reach)
      .Handler("Click", &Self::Click);
}

void GameUIHeroFrame::Show(const GameCharacter& hero, int cardCount) {
  allyData = &hero;
  node().SetActive(true);
  allyImage->sprite = gameManager->characterManager().HeroImageGet(hero.id);

  const HeroLevelStatus status = player().HeroLevelStatusGet(hero);
  const bool isLocked = status == HeroLevelStatus::Locked;
  auto& button = node().Get<MultiImageButtonGray>();
  // Cards are reused for other heroes, so the last one's gray is cleared before the new status is
  // applied.
  button.SetGray(false);
  if (status != HeroLevelStatus::Normal) button.SetGray(true, isLocked ? "" : "Character");
  reach->SetText(isLocked ? UnlockText(hero.reach) : "");
  cardSlider->node().SetActive(!isLocked);
  if (isLocked) {
    level->SetText("");
    cardSliderText->SetText("");
  } else {
    level->SetText(status == HeroLevelStatus::Unlocked ? GameCommon::GetString("hero.unlocked")
                                                       : fmt::format("Lv.{}", hero.level));
    ProgressShow(hero);
  }

  // One number picks from both colour tables and from frameList. The colour arrays hold four
  // entries and are not range-checked, so it must lie between 0 and 3.
  const int quality = ToInt(hero.quality);
  backGlow->color = backGlowColorList[quality];
  glow->color = glowColorList[quality];
  node().Get<Image>().sprite = frameList.at(quality);
  property->SetProperty(hero.property);

  // A scale of 0 means that none is recorded yet. It has to be recorded before UseAnimationKill,
  // which puts the card back to it.
  if (originScale == Vec3(0)) SetOriginScale();
  UseAnimationKill();
  // The hero screen passes 0, which hides the count; 3 would read x3.
  count->SetActive(cardCount != 0);
  count->Get<Text>().SetText(fmt::format("x{}", cardCount));
}

void GameUIHeroFrame::ProgressShow(const GameCharacter& hero) {
  const bool isMax = player().HeroLevelIsMax(hero);
  const int held = player().HeroLevelCardRemain(hero), needed = player().HeroLevelCard(hero);
  // Holding 5 of 10 cards gives 0.5 and the text 5/10. At the maximum level the division is
  // skipped and the bar is full.
  cardSlider->SetValue(isMax ? 1 : static_cast<float>(held) / static_cast<float>(needed));
  cardSliderText->SetText(isMax ? "MAX" : fmt::format("{}/{}", held, needed));
  // At the maximum level the bar does not shine, however many cards are held. The sprite below
  // follows the same flag.
  cardSliderFill->shine = !isMax && player().HeroLevelCardIsEnough(hero);
  cardSliderFill->sprite = cardSliderFill->shine ? cardSliderFillLevelUp : cardSliderFillNormal;
}

void GameUIHeroFrame::Click() {
  GameUIHero& screen = *gameManager->gameUIHero;
  if (popups().heroDetail->IsActive() || !screen.IsShow()) return;
  // In swap mode the tap goes to UseOn for a card of the lists as well, so no detail popup opens
  // until the mode ends.
  if (screen.UseIsOn()) return screen.UseOn(*this);
  PlaySound(SoundEffect::Open);
  popups().StartTask(popups().ShowHeroDetail(allyData));
}

void GameUIHeroFrame::UseAnimationStart() {
  // Puts the card back to its resting scale first, so the yoyo swings between that and 1.1 times
  // it. Started in mid-pulse, it would swing from an in-between size.
  UseAnimationKill();
  useAnimation =
      tween::Scale(node(), originScale * kPulse, 0.5f).Ease(Ease::InOutSine).Loops(kForever, Loop::Yoyo);
}

void GameUIHeroFrame::UseAnimationKill() {
  useAnimation.Kill();
  // A killed pulse can leave the card at an in-between size, so the scale is put back. With none
  // recorded this is skipped, as a scale of 0 would make the card vanish.
  if (originScale != Vec3(0)) node().SetLocalScale(originScale);
}

}  // namespace tb
