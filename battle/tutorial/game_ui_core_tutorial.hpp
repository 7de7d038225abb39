// The script of the two tutorial battles.
#pragma once

#include "engine/scene/node.hpp"

namespace tb {

class GameUICore;

enum class TutorialStep {
  Hello,
  Summon1,
  Summon2,
  Start1,
  Equipment,
  Equip1,
  Summon3,
  Summon4,
  Merge,
  Start2,
  Move,
  MoveDone,
  Merchant,
  AllyDetail,
  AllyDetailDone,
  ItemRemove,
  ItemMerge,
  Prepare,
  Expand,
  Summon5,
  Finish,
  Start3,
  HelloEquip,
  Start4,
  HelloMerchant,
  Equip2,
  Start5,
  None
};

class GameUICoreTutorial : public Component {
 public:
  void Init(GameUICore& /*core*/) {}
  void InitGame() {}
  void Hide() {}
  void TutorialWaveStart() {}
  void ButtonClick() {}
  void HandShow() {}
  void HandHide() {}

  bool IsTutorial() const { return false; }
  bool IsTutorialStep(TutorialStep /*step*/) const { return false; }
  bool IsTutorialStepSummon() const { return false; }
  bool IsTutorialBlockAllyMove() const { return false; }
  bool IsTutorialBlockDetail() const { return false; }
  bool IsTutorialMoveBlockEnemy() const { return false; }
  bool IsTutorialGameSpeedZero() const { return false; }

  void TutorialAllyMerge() {}
  void TutorialItemMerge() {}
  void TutorialEquipItem() {}
  void TutorialAllyMove() {}
  void TutorialAllyDetail() {}

  bool isTutorialHeroDone = true;
  bool isTutorialEquipDone = true;
};

}  // namespace tb
