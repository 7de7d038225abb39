// The popup manager: the canvas above the lobby and the battle, with every popup and every shared overlay.
// There is no stack of popups. Opening a dimmed one closes all, and the reward panel remembers what it
// closed.
#pragma once

#include <bitset>
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/tween.hpp"
#include "lobby/lobby_component.hpp"
#include "player/player_screens.hpp"

namespace tb {

class CanvasGroup;
class GameUIPopupAccountDelete;
class GameUIPopupChest;
class GameUIPopupChestLevel;
class GameUIPopupConfirm;
class GameUIPopupHeroDetail;
class GameUIPopupLevelUp;
class GameUIPopupMail;
class GameUIPopupMission;
class GameUIPopupPass;
class GameUIPopupRewardsDetail;
class GameUIPopupSettings;
class GameUIPopupStartChallenge;
class Image;
class RouletteReward;
class Text;
class Wipe;

/// The features that are announced when they unlock.
enum class NewMenuType { Roulette, Mission, StartChallenge, Pass };
constexpr auto EnumNames(NewMenuType) { return Names("Roulette", "Mission", "StartChallenge", "Pass"); }

/// One burst of icons that fly to a counter.
struct GoodsGetEffectParams {
  /// The icon's template under "_game/".
  std::string name;
  int count = 0;
  Vec3 startPosition{0};
  Vec3 endPosition{0};
  /// After the whole burst.
  std::function<void()> action;
  /// As each icon lands.
  std::function<void()> actionMiddle;
};

/// Start its tasks on the manager itself, `popups().StartTask(popups().ChestShow(chest))`, so that they
/// outlive whatever they close.
class GameUIPopup : public LobbyComponent {
 public:
  static void Describe(Schema<GameUIPopup>& schema);

  void Init(LobbyApp& app);
  /// Closes all but the dialogs, the pass, the roulette, the reward preview, the spotlight and an
  /// announcement.
  void Hide();
  void Close() { Hide(); }
  /// Hides as above, and forgets what closing the reward panel would have shown next: a popup that it had
  /// closed, or a new chest level. For the back key, which closes all at once.
  void CloseAll();

  // Popups.
  Task ShowHeroDetail(const GameCharacter* hero);
  Task ChestShow(Chest kind);
  Task ChestLevelShow(bool isLevelUp);
  Task ChestSummonShow();
  void LevelUpShow();
  void SettingShow();
  void UseCancelClick();

  // The dim behind them.
  Task DimedShow(bool backgroundClose);
  Task DimedHide();
  Task TapToContinueShow();

  // The reward panel.
  /// Shows up to eight rewards that have already been granted.
  void ShowGot(const std::vector<RewardsParam>& rewards);
  Task GotDimedShow();
  Task GotDimedHide();
  /// A tap on either dim: back to what was open before.
  void CloseClick();

  // The toast, the waiting sign and the shutter.
  void MessageShow(const std::string& text);
  void WaitingShow(WaitingFor reason);
  void WaitingHide(WaitingFor reason);
  Task ShutterShow();
  void ShutterHide(bool immediate);
  /// The waiting sign or the shutter is up, and keeps the player from what lies under it.
  bool IsBusy() const;

  /// A failed exchange with the server: its dialog, in front of the shutter and the waiting sign, which stay.
  void FailureShow(const std::string& title, const std::string& message, std::function<void()> confirm,
                   bool isFinal);
  /// How many failures have been shown in this scene. A move that sees it grow while it runs calls itself
  /// off.
  int FailureCount() const { return failures_; }

  // The lobby's tutorial.
  /// The lessons belong to the first real stage: the player is there, and this one is still to do.
  bool TutorialIsOpen(TutorialDoneMenu step) const;
  /// It is open, and the player has the means to do it: a spotlight allows nothing else.
  bool TutorialIsDue(TutorialDoneMenu step) const;
  /// Spotlights a control for one lesson of a step, such as "ShopSummon.1", and reports it.
  void TutorialShow(Node& target, TutorialDoneMenu step, int lesson);
  /// Marks an open step done and takes the spotlight away.
  void TutorialFinish(TutorialDoneMenu step);
  /// `position` is "bottom" or "middle".
  void MaskShow(Node& target, std::string_view key, std::string_view position);
  void MaskHide();
  void Update() override;

  // The pointing hand.
  void HandUpdate();
  Task HandShow(Handle<Node> target);
  void HandClickShow(const Node& target);
  void HandClickHide();
  void HandHide() { HandClickHide(); }

  // Celebrations.
  Task NewMenuShowListRun(std::vector<NewMenuType> list);
  Task NewMenuShowRun(NewMenuType type);
  void GoodsGetEffect(GoodsGetEffectParams params);
  Node& PoolGet(std::string_view name);

  Handle<GameUIPopupHeroDetail> heroDetail;
  Handle<GameUIPopupChest> chest;
  Handle<GameUIPopupSettings> settings;
  Handle<GameUIPopupLevelUp> levelUp;
  Handle<GameUIPopupConfirm> confirm;
  Handle<GameUIPopupChestLevel> chestLevel;
  Handle<GameUIPopupMission> mission;
  Handle<GameUIPopupStartChallenge> startChallenge;
  Handle<GameUIPopupAccountDelete> accountDelete;
  Handle<GameUIPopupMail> mail;
  Handle<RouletteReward> rouletteReward;
  Handle<GameUIPopupPass> gameUIPopupPass;
  Handle<GameUIPopupRewardsDetail> rewardsDetail;
  /// Shown by the hero screen while a deck slot is being chosen.
  Handle<Node> heroUseCancel;

 private:
  struct Spotlight {
    Handle<Node> target;
    std::string key, position;
  };

  std::vector<Node*> GotSlots() const;
  Task GotReveal();
  Task DimFadeOut(Handle<Image> dim);
  Task TapTextShow(Handle<Text> text, Handle<Image> dim);
  void WaitingRedraw();
  Task ShutterWipe(float from, float to);
  Task ShutterHideRun();
  void SpotlightDraw();
  Task GoodsGetEffectRun(GoodsGetEffectParams params);

  Handle<Image> Dimed, GotDimed;
  Color DimedColor = kBlack.WithAlpha(0.95f);
  Color DimedColorNone = kClear;
  Handle<Text> TapToContinue, GotTapToContinue;
  Handle<Node> Got, GotRewardItems0, GotRewardItems1;
  Handle<Wipe> shutter;
  Handle<CanvasGroup> messageCanvasGroup;
  Handle<Node> waiting, mask, hand, newMenu, poolGoods;
  /// Indexed by `WaitingFor`.
  std::bitset<static_cast<std::size_t>(WaitingFor::Link) + 1> waitingFor_;
  int failures_ = 0;

  // Which popups the reward panel has closed.
  bool missionShown = false, startChallengeShown = false, mailShown = false;
  Tween messageSequence;
  /// The spotlights of the running lesson, the one on show last.
  std::vector<Spotlight> spotlights_;
};

}  // namespace tb
