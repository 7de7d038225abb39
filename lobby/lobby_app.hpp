// The application as the lobby sees it: what it asks of it, and the screens that the application holds for
// it.
#pragma once

#include <functional>
#include <memory>

#include "battle/battle_app.hpp"
#include "common/game_enums.hpp"
#include "engine/core/handle.hpp"
#include "player/player_app.hpp"

namespace tb {

class GameUIBottom;
class GameUIHero;
class GameUIPlay;
class GameUIPopup;
class GameUIShop;
class GameUITop;
class Node;

/// `GameManager` implements it. What the battle and the player's rules need of the lobby is answered here.
class LobbyApp : public BattleApp, public PlayerApp {
 public:
  enum class AdType { MissionRefresh, CoreMerchant, Roulette, ShopGem, ShopGold };
  friend constexpr auto EnumNames(AdType) {
    return Names("MissionRefresh", "CoreMerchant", "Roulette", "ShopGem", "ShopGold");
  }

  /// A request for a rewarded offer.
  struct AdSettings {
    AdType adType{};
    /// The slot that a mission refresh is for.
    MissionType missionType{};
    int missionIndex = 0;
    /// Hands over the reward of every other kind of offer.
    std::function<void()> callback;
  };

  LobbyApp();
  ~LobbyApp() override;

  GameCharacterManager& characterManager() override = 0;
  GameStageManager& stageManager() override = 0;
  bool IsInitDone() const override = 0;
  void LogEvent(const std::string& name) override = 0;

  virtual void ShowAdRewarded(AdSettings adSettings) = 0;
  virtual int LanguageGet() const = 0;
  virtual void LanguageSet(int index) = 0;
  /// The tester's screen.
  virtual void DebugShow() = 0;

  /// Puts up one of the lobby's screens between the two bars, in place of the battle and of the others.
  void ScreenShow(Node& screen);
  /// The back key, while the lobby is up: closes a popup, or asks whether to quit.
  void BackKeyPress();

  void LobbyHide() override;
  void LobbyShow() override;
  bool IsPlayScreenShown() const override;
  void LevelUpShow() override;
  void SettingShow() override;
  PlayerScreens* playerScreens() override;

  // Empty outside the game scene.
  Handle<GameUITop> gameUITop;
  Handle<GameUIPlay> gameUIPlay;
  Handle<GameUIHero> gameUIHero;
  Handle<GameUIShop> gameUIShop;
  Handle<GameUIBottom> gameUIBottom;
  Handle<GameUIPopup> gameUIPopup;

 private:
  void ScreensHideBut(const Node* kept);

  std::unique_ptr<PlayerScreens> redraws_;
};

}  // namespace tb
