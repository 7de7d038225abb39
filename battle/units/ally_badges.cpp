/*
 * Draws the marks above a hero from what Ally passes in, keeping no game state of its own. Bind
 * looks up the nodes by path and has to run before anything else here. The recommendation mark
 * shares the star node with Redraw, so hiding the mark must also give the stars back their width.
 */
#include "battle/units/ally_badges.hpp"

#include "battle/screen/game_ui_personality.hpp"
#include "battle/units/ally_info.hpp"
#include "common/tables/game_character.hpp"
#include "common/tables/game_item_manager.hpp"
#include "common/widgets/game_ui_property.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace tb {
namespace {

constexpr float kStarScale = 1.7f;
constexpr float kRecommendScale = 1.1f;

}  // namespace

void AllyBadges::Bind(Node& hero) {
  badgeCanvas = hero.At("badgeCanvas");
  const Node& container = badgeCanvas->At("container");
  badgeStack = container.At("amount");
  badgeCooldown = container.At("cooldown");
  badgeCooldownRadial = container.At("cooldown/radial");
  star = container.At("star");
  item = container.At("item");
  propertyFrame = container.At("property");
  property = propertyFrame->At("GameUIProperty");
  personality = propertyFrame->At("GameUIPersonality");
  recommend = container.At("recommend");
}

void AllyBadges::SetVisible(bool visible) {
  badgeCanvas->SetActive(visible);
  badgeStack->SetActive(visible);
}

void AllyBadges::Redraw(const AllyInfo& allyInfo) {
  star->SetActive(true);
  badgeStack->Get<Text>().SetText("");
  // Stars count from 1 and children from 0: a stack of 3 lights child 2 alone.
  for (int i = 0; i < star->childCount(); ++i) star->child(i).SetActive(i == allyInfo.stack - 1);

  for (int i = 0; i < item->childCount(); ++i) {
    Node& slot = item->child(i);
    slot.SetActive(i < std::ssize(allyInfo.items()));
    // Past the held items there is nothing to read, so an empty slot is just switched off.
    if (!slot.activeSelf()) continue;
    slot.Get<Image>().sprite = allyInfo.ItemGet(i).frame;
    slot.child(0).Get<Image>().sprite = allyInfo.ItemGet(i).image;
  }
}

void AllyBadges::CooldownShow(float remaining) {
  badgeCooldown->SetActive(true);
  // The frame that ends a cooldown can overshoot it, making the share slightly negative; that is
  // drawn as 0.
  badgeCooldownRadial->Get<Image>().fillAmount = std::max(remaining, 0.f);
}

void AllyBadges::CooldownHide() { badgeCooldown->SetActive(false); }

void AllyBadges::RecommendShow() {
  // Ends an earlier sequence and restores the stars, so repeated calls do not run two loops on the
  // same nodes.
  RecommendHide();
  recommend->SetActive(true);
  recommend->SetLocalScale({0, kRecommendScale, kRecommendScale});
  tweenSequence = tween::Sequence(*recommend)
                      .AppendInterval(0.1f)
                      .Append(tween::ScaleX(*star, 0, 0.3f).Ease(Ease::InOutQuad))
                      .Append(tween::ScaleX(*recommend, kRecommendScale, 0.3f).Ease(Ease::InOutQuad))
                      .AppendInterval(0.1f)
                      .Loops(kForever, Loop::Yoyo)
                      .RealTime();
}

void AllyBadges::RecommendHide() {
  recommend->SetActive(false);
  star->SetActive(true);
  tweenSequence.Kill();
  // The sequence may be killed while the stars are squeezed to zero width, which would leave them
  // invisible.
  star->SetLocalScale(kStarScale);
}

void AllyBadges::PropertyShow(const GameCharacter& hero) {
  propertyFrame->SetActive(true);
  property->Get<GameUIProperty>().SetProperty(hero.property);
  personality->Get<GameUIPersonality>().SetPersonality(hero.personality);
}

void AllyBadges::PropertyHide() { propertyFrame->SetActive(false); }

}  // namespace tb
