// The bar over an enemy's head: its health, its shield and the icons of its debuffs.
#pragma once

#include <array>

#include "engine/core/enum_names.hpp"
#include "engine/scene/node.hpp"

namespace tb {

class Slider;
class Text;

/// Begins like `GameProperty`, so that a burn finds its icon by its hero's element.
enum class EnemyDebuff { Fire, Ice, Electric, Slow, Stun };
constexpr auto EnumNames(EnemyDebuff) { return Names("Fire", "Ice", "Electric", "Slow", "Stun"); }

using DebuffFlags = std::array<bool, kEnumCount<EnemyDebuff>>;

class EnemyHealthBar {
 public:
  /// Takes a pooled bar for an enemy of that size.
  void Take(Node& bar, float enemySize);
  /// Gives the bar back to its pool.
  void Release();

  void FollowScreenPoint(Vec3 point);
  void HealthShow(float fraction);
  void ShieldShow(int count);
  void DebuffsShow(const DebuffFlags& flags);

 private:
  Handle<Slider> enemyHealthBar;
  Handle<Node> enemyHealthBarDebuff, enemyHealthBarShield;
  Handle<Text> enemyHeatlhBarShieldCount;
  float enemySize_ = 1;
};

}  // namespace tb
