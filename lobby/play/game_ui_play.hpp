// The lobby's home: the selected stage with the deck standing in its landscape, the battle button, the strip
// of wave chests and the buttons of the side features.
#pragma once

#include "engine/assets/templates.hpp"
#include "lobby/lobby_component.hpp"

namespace tb {

class GameUIPlayChestScroll;
class Slider;
class Text;

class GameUIPlay : public LobbyComponent {
 public:
  static void Describe(Schema<GameUIPlay>& schema);

  void Init(LobbyApp& app);
  /// Also undoes what a battle leaves behind: its speed, its camera and its screen.
  void Show();
  bool IsShow() const { return node().activeSelf(); }

  /// Redraws all that depends on the selected stage.
  void StageUpdate();
  void TextUpdate();
  void BattleUpdate();
  bool BattleIsTutorial() const { return player().StageCurrentGet() <= 0; }
  void PassButtonUpdate();
  void ChestPopupHideAll();

  void PlayClick();
  void PlayClickConfirm();
  void StageLeftClick();
  void StageRightClick();
  void MoreMenuClick();
  void MoreMenuHideClick();
  void MailClick();
  void SettingClick();
  void StartChallengeClick();
  void RouletteClick();
  void MissionClick();
  void PassClick();
  void BackgroundClick() { ChestPopupHideAll(); }

  // No screen calls these.
  void StageChestUpdate() {}
  void UpdateRewardChestList();
  Task StageLeftClickRun();
  Task StageRightClickRun();

  Handle<Node> missionButton, startChallengeButton, rouletteButton, passButton;
  Handle<Node> moreMenuButton, mailButton, settingButton;
  Handle<Node> battleButton;
  Handle<GameUIPlayChestScroll> gameUIPlayChestScroll;

 private:
  /// The selected stage is a tutorial that has not been won yet.
  bool TutorialIsUnfinished() const;
  /// Plays the button's sound, and says so when missions and the pass are still locked.
  bool MissionUnlockCheck();
  /// Shows the side features that have unlocked and announces the new ones.
  Task EntryRun();
  Task BattleStartRun();
  void EnergyNotEnough();
  Task StageMoveRun(void (PlayerDataManager::*move)());
  /// The result panel's claim lies over the battle button: a double tap on it must not start the next battle.
  Task SettleRun();

  Handle<Text> stageText, highestRecord;
  Handle<Node> stageRight, stageLeft;
  Handle<Node> chestList;
  Handle<Node> moreMenuList;
  Handle<Node> battleNormal, battleTutorial;
  Handle<Node> passButtonFx;
  Handle<Slider> passButtonSlider;
  Handle<Text> passButtonLevelText;
  Handle<Node> rewardChest, rewardChestContent;
  TemplateRef rewardChestPrefab;
  TaskHandle settling_;
};

}  // namespace tb
