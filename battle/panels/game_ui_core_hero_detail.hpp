// A fielded hero's stats, skill and items.
#pragma once

#include "engine/scene/node.hpp"

namespace tb {

class GameUICore;
class AllyInfo;

class GameUICoreHeroDetail : public Component {
 public:
  void Init(GameUICore& /*core*/) {}
  void Show(std::shared_ptr<const AllyInfo> /*allyInfo*/) {}
  void ShowUpdate() {}
  void Hide() {}
};

}  // namespace tb
