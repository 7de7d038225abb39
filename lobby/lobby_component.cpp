#include "lobby/lobby_component.hpp"

#include "common/tables/game_character_manager.hpp"
#include "engine/assets/templates.hpp"

namespace tb {

void LobbyComponent::BindAll(Node& root, LobbyApp& app) {
  root.Visit([&app](Node& node) {
    for (const auto& component : node.components()) {
      if (auto* member = dynamic_cast<LobbyComponent*>(component.get())) member->gameManager = &app;
    }
  });
}

void LobbyComponent::Bind(LobbyApp& app) { BindAll(node(), app); }

Node& LobbyComponent::Spawn(std::string_view templatePath, Node& parent) const {
  Node& copy = Instantiate(templatePath, parent);
  BindAll(copy, *gameManager);
  return copy;
}

RewardsParam LobbyComponent::Grant(RewardsParam reward) const {
  if (PlayerDataManager::RewardsIsCard(reward.rewards) && reward.heroId == -1) {
    reward.heroId = gameManager->characterManager().SummonRandomHeroIndex(reward.rewards);
  }
  player().GoodsGive(reward, true);
  return reward;
}

}  // namespace tb
