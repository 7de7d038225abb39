// The panel that closes a battle: victory or defeat, the stage or the wave reached, and the rewards.
#pragma once

#include <string>
#include <vector>

#include "common/rewards.hpp"
#include "engine/scene/node.hpp"

namespace tb {

class ResultPanel {
 public:
  void Bind(Node& panel, Node& notice);
  void Hide() { panel_->SetActive(false); }
  /// Fills the slots, still out of sight, and answers how many of the rewards have found one.
  int RewardsSet(const std::vector<RewardsParam>& rewards);
  /// Brings the parts in one after another, in real time. The notice stands in for rewards when there are
  /// none.
  Task Reveal(bool isFail, std::string stageText, int rewardCount, std::string notice);

 private:
  Node& Show(std::string_view part);
  Task RevealVerdict(bool isFail);
  Task RevealRewards(int rewardCount);

  Handle<Node> panel_, notice_, slots_;
};

}  // namespace tb
