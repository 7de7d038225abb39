/*
 * Links lobby components to the application and holds helpers they share. BindAll walks a node
 * tree and sets the pointer that player(), popups() and PlaySound go through, so a component must
 * be bound, or spawned by a bound one, before it uses them.
 */
#include "lobby/lobby_component.hpp"

#include "common/tables/game_character_manager.hpp"
#include "common/yield_cache.hpp"
#include "engine/assets/templates.hpp"
#include "lobby/popups/game_ui_popup.hpp"

namespace tb {
namespace {

constexpr float kRevealSeconds = 0.2f;

}  // namespace

void LobbyComponent::BindAll(Node& root, LobbyApp& app) {
  root.Visit([&app](Node& node) {
    for (const auto& component : node.components()) {
      // Components of other kinds give null here and are passed over.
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

RewardsParam LobbyComponent::Grant(RewardsParam reward, bool redrawTopBar) const {
  // A heroId of -1 means no hero was named. The pick is made before the grant, so the returned
  // reward names the hero that was given.
  if (PlayerDataManager::RewardsIsCard(reward.rewards) && reward.heroId == -1) {
    reward.heroId = gameManager->characterManager().SummonRandomHeroIndex(reward.rewards);
  }
  player().GoodsGive(reward, redrawTopBar);
  return reward;
}

const Wait& LobbyComponent::RewardReveal(Node& slot) const {
  PlaySound(SoundEffect::RewardGet);
  // Tween and wait share one length and both run on real time, so they end together whatever the
  // time scale.
  tween::Scale(slot, 1, kRevealSeconds).Ease(Ease::OutBack).RealTime();
  return YieldCache::WaitForSecondsRealTime(kRevealSeconds);
}

std::string LobbyComponent::UnlockText(int stage) {
  return GameCommon::GetString("common.reachStageUnlock", {std::to_string(stage)});
}

void Popup::CloseClick() {
  PlaySound(SoundEffect::Close);
  Hide();
  popups().HandUpdate();
}

}  // namespace tb
