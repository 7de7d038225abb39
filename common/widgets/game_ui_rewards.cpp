/*
 * Fills a reward widget by choosing among children that the template already holds: the background
 * by name, the icon by the reward's kind. Kinds starting with "Card" may show a hero's portrait
 * instead.
 */
#include "common/widgets/game_ui_rewards.hpp"

#include <fmt/core.h>

#include "common/game_common.hpp"
#include "engine/assets/schema.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace tb {

void GameUIRewards::Describe(Schema<GameUIRewards>& schema) {
  schema.Field("background", &GameUIRewards::background)
      .Field("type", &GameUIRewards::type)
      .Field("amount", &GameUIRewards::amount);
}

void GameUIRewards::Set(const RewardsParam& rewardsParam, bool isBackground,
                        std::string_view backgroundName) {
  background->SetActive(isBackground);
  background->ShowOnlyChild(backgroundName);

  const std::string_view kind = NameOf(rewardsParam.rewards);
  type->ShowOnlyChild(kind);
  if (kind.starts_with("Card")) {
    const bool hasHero = rewardsParam.heroId != -1;
    Node& card = type->At(kind);
    // Only the card's own image is switched off, not its node, because the portrait is a child of
    // that node.
    card.Get<Image>().SetEnabled(!hasHero);
    card.At("hero").SetActive(hasHero);
    if (hasHero)
      card.At<Image>("hero").sprite = Sprite::Load(fmt::format("_game/Ally/image{}", rewardsParam.heroId));
  }
  amount->SetText(GameCommon::FormatPriceWithCommas(rewardsParam.amount));
}

}  // namespace tb
