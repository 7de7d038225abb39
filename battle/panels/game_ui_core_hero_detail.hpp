// A fielded hero's stats, skill and items. From here the player takes an item off, or sells the hero.
#pragma once

#include <array>

#include "battle/units/ally_info.hpp"
#include "engine/scene/node.hpp"

namespace tb {

class Ally;
class GameUICore;
class GameUICoreItemDetail;
class Text;

class GameUICoreHeroDetail : public Component {
 public:
  static constexpr int kStats = 6;

  static void Describe(Schema<GameUICoreHeroDetail>& schema);

  void Init(GameUICore& core);
  void Show(AllyRecord record);
  /// Brings an open panel up to date. The battle goes on behind it, and with it buffs come and go.
  void ShowUpdate();
  bool IsActive() const { return node().activeSelf(); }
  void Hide();
  void HideClick();

  void ItemReset();
  /// The item goes back to a standby tile.
  void ItemRemove(int index);
  void ItemRemove0() { ItemRemoveClick(0); }
  void ItemRemove1() { ItemRemoveClick(1); }
  void ItemRemove2() { ItemRemoveClick(2); }

  void SellPopupOpen();
  void SellButtonClick();
  void SellPopupHide() { sellPopup->SetActive(false); }
  void SellPopupHideClick();

  AllyRecord allyInfo;

 private:
  void DisplayUpdate();
  void ItemRemoveClick(int index);
  /// Null once it has left the board.
  Ally* ShownHero() const;

  Handle<GameUICore> gameCore;
  Handle<Node> heroDetail, sellPopup, property, star, personality;
  Handle<Text> heroName, skillDesc, sellPopupPrice;
  std::array<Handle<Text>, kStats> statList, valueList;
  std::array<Handle<GameUICoreItemDetail>, AllyInfo::kItemsMax> itemDetailList;
};

}  // namespace tb
