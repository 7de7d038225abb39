// A bubble over a wave chest that shows what it will hold.
#pragma once

#include <vector>

#include "lobby/lobby_component.hpp"

namespace tb {

class GameUIPopupRewardsDetail : public Popup {
 public:
  static void Describe(Schema<GameUIPopupRewardsDetail>& schema);

  void Init(GameUIPopup& popupManager) override;
  void Show(const Node& from, const std::vector<RewardsParam>& rewards);
  void CloseClick() { Hide(); }

 private:
  Handle<Node> layout;
};

}  // namespace tb
