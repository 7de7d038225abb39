// One reward as the player sees it: an icon, or a hero's portrait, and an amount.
#pragma once

#include <string_view>

#include "common/rewards.hpp"
#include "engine/scene/component.hpp"

namespace tb {

class Text;

class GameUIRewards : public Component {
 public:
  static constexpr std::string_view kTemplate = "_game/GameUIRewards";

  static void Describe(Schema<GameUIRewards>& schema);

  void Set(const RewardsParam& rewardsParam, bool isBackground = true,
           std::string_view backgroundName = "normal");

 private:
  Handle<Node> background;
  /// One child for each kind of reward, named like it.
  Handle<Node> type;
  Handle<Text> amount;
};

}  // namespace tb
