// The steps of the two tutorial battles. Their numbers are part of the analytics events: keep the order.
#pragma once

#include "engine/core/enum_names.hpp"

namespace tb {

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
constexpr auto EnumNames(TutorialStep) {
  return Names("Hello", "Summon1", "Summon2", "Start1", "Equipment", "Equip1", "Summon3", "Summon4", "Merge",
               "Start2", "Move", "MoveDone", "Merchant", "AllyDetail", "AllyDetailDone", "ItemRemove",
               "ItemMerge", "Prepare", "Expand", "Summon5", "Finish", "Start3", "HelloEquip", "Start4",
               "HelloMerchant", "Equip2", "Start5", "None");
}

/// A shorter course, which no stage follows.
enum class TutorialStepStage1 { Hello, Summon1, Summon2, Start1, Summon3, Summon4, Merge };

}  // namespace tb
