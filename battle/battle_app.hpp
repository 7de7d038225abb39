// What the battle needs of the application around it and, through the application, of the lobby.
#pragma once

#include <functional>
#include <string>

namespace tb {

class GameAbilityManager;
class GameCharacterManager;
class GameEnemyManager;
class GameItemManager;
class GameStageManager;
class GameUICore;
class GameWorld;
class PlayerDataManager;
class SoundManager;

/// Implemented by `GameManager`.
class BattleApp {
 public:
  virtual ~BattleApp() = default;

  virtual PlayerDataManager& player() = 0;
  virtual SoundManager& sound() = 0;
  virtual GameCharacterManager& characterManager() = 0;
  virtual GameEnemyManager& enemyManager() = 0;
  virtual GameItemManager& itemManager() = 0;
  virtual GameStageManager& stageManager() = 0;
  virtual GameAbilityManager& abilityManager() = 0;

  /// These two are null outside the game scene.
  virtual GameWorld* battleWorld() = 0;
  virtual GameUICore* battleScreen() = 0;

  virtual bool IsInitDone() const = 0;
  virtual void LogEvent(const std::string& name) = 0;
  /// The merchant's rewarded offer. `callback` hands the item over.
  virtual void MerchantOfferShow(std::function<void()> callback) = 0;

  /// Hides the top and bottom bars and the play, hero and shop screens.
  virtual void LobbyHide() = 0;
  /// The way back from a battle: the play screen.
  virtual void LobbyShow() = 0;
  virtual bool IsPlayScreenShown() const = 0;
  virtual void LevelUpShow() = 0;
  virtual void SettingShow() = 0;
};

}  // namespace tb
