// A hero up close: stats and skill, the next level, and the way into the deck.
#pragma once

#include <optional>
#include <vector>

#include "battle/units/ally_info.hpp"
#include "lobby/lobby_component.hpp"

namespace tb {

class Button;
class GameUIHeroFrame;
class Text;

class GameUIPopupHeroDetail : public Popup {
 public:
  static void Describe(Schema<GameUIPopupHeroDetail>& schema);

  void Init(GameUIPopup& popupManager) override;
  void Set(const AllyInfo& record);
  Task ShowRun();
  void Close() { StartTask(CloseRun()); }
  void Hide() override;
  void DisplayUpdate();

  void LevelUpClick();
  void LevelUpDone();
  void UseClick();

 private:
  GameCharacter& hero() const;
  void StatsShow();
  void ButtonsShow();
  /// What stands in place of the level-up button; empty when the button is shown.
  std::string HintGet() const;
  Task CloseRun();

  std::optional<AllyInfo> allyInfo;
  /// The part that pops; the popup's own node keeps its size.
  Handle<Node> heroDetail;
  Handle<Text> heroName, skillDesc, canGet;
  Handle<GameUIHeroFrame> heroFrame;
  std::vector<Handle<Text>> statList, valueList;
  Handle<Node> star;
  Handle<Button> levelUpButton;
  Handle<Text> levelUpButtonGold;
  Handle<Node> levelUpButtonTitle, levelUpButtonObtain, levelUpFx, useButton;
};

}  // namespace tb
