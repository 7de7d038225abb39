// The merchant: three equipment offers for emeralds.
#pragma once

#include "engine/scene/node.hpp"

namespace tb {

class GameUICore;

class GameUICoreSelect : public Component {
 public:
  void Init(GameUICore& /*core*/) { node().SetActive(false); }
  void InitGame() {}
  void RefreshItem() {}
  void Show(int /*wave*/, bool /*isForge*/, bool /*shouldRun*/) {}
  void Hide() {}
  bool IsShow() const { return node().activeSelf(); }
  void SetRefreshFree(int /*count*/) {}
};

}  // namespace tb
