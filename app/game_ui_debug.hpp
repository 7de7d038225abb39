// The tester's screen of cheats, with one menu for the battle and one for the lobby. For a player without the
// server's tester flag it does not open, and none of its cheats does anything.
#pragma once

#include "common/rewards.hpp"
#include "engine/scene/node.hpp"

namespace tb {

class CanvasGroup;
class GameManager;
class InputField;
class PlayerDataManager;
class Text;

class GameUIDebug : public Component {
 public:
  static void Describe(Schema<GameUIDebug>& schema);

  void Init(GameManager& manager);
  void Show();
  void Hide() { node().SetActive(false); }
  bool IsInGame() const;

  // The battle. Input that is no number, or is out of range, is ignored.
  void StageClear() { BattleEnd(false); }
  void StageFail() { BattleEnd(true); }
  void RubyAdd();
  /// Shakes the camera.
  void DebugRubyAddClick();
  void HeroAddClick();
  void HeroInputOnSelect();
  void ItemAddClick();
  void ItemInputOnSelect();
  void WaveGoClick();

  // The lobby.
  void GoodsGemAdd() { GoodsAdd({Rewards::Gem, 1000}); }
  void GoodsGoldAdd() { GoodsAdd({Rewards::Gold, 1000}); }
  void GoodsEnergyAdd() { GoodsAdd({Rewards::Energy, 30}); }
  void TimeAddDay();
  void TimeAddHour();
  void TimeAddMinute();
  void TimeAddSecond();
  void MissionAdd();
  void MissionOnSelect();
  /// Signs out, to the boot screen's choice of accounts.
  void testClick();
  /// Starts the application over with a new manager. The record stays on the server.
  void DeleteData();

  // While the view button is held, the game shows through this screen and the popups under it.
  void ViewPressStart();
  void ViewPressEnd();

 private:
  PlayerDataManager& player() const;
  bool IsTester() const;
  bool IsTesterInGame() const { return IsTester() && IsInGame(); }
  /// In a battle with a tile to spare.
  bool CanPlace() const;
  void BattleEnd(bool failed);
  void GoodsAdd(const RewardsParam& gift);
  void TimeAdd(void (PlayerDataManager::*add)());
  void AlphaSet(float alpha);

  GameManager* gameManager = nullptr;
  Handle<CanvasGroup> canvasGroup;
  Handle<Node> inGameMenu, outGameMenu;
  Handle<Text> inGameLog, outGameLog;
  Handle<InputField> missionIndexInput, missionProgressAddInput;
  Handle<InputField> heroIdInput, heroStarInput, itemIdInput, waveInput;
  int missionIndex = 0;
  int missionProgressAdd = 1;
};

}  // namespace tb
