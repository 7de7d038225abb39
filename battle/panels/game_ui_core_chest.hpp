// An elite's loot. One tap opens the chest and another takes its items; the battle waits for both.
#pragma once

#include <vector>

#include "engine/scene/node.hpp"

namespace tb {

class GameUICore;
struct GameItem;

class GameUICoreChest : public Component {
 public:
  static void Describe(Schema<GameUICoreChest>& schema);

  void Init(GameUICore& core);
  /// `wave` is the fallen elite's, counted from 0.
  void Show(int wave, Vec3 screenPosition);
  bool IsShow() const { return Dimed->activeSelf(); }
  /// Opens the chest.
  void ContinueClick();
  /// Takes the items.
  void Hide();
  /// Gone at once, with whatever it still holds.
  void ShowStop();
  void StopCoroutines();

  std::vector<const GameItem*> items;

 private:
  void SlotsFill();
  Task ShowRun();
  Task ContinueRun();
  Task GiveItemRun();

  Handle<GameUICore> gameCore;
  Handle<Node> Dimed, supply, supplyGift, supplyTitle, supplyClose, result, resultRow, resultClose;
  TaskHandle showCoroutine, continueCoroutine, giveItemCoroutine;
  bool isContinueRunning = false;
};

}  // namespace tb
