/*
 * Shows an enemy's state on a borrowed UI bar. Take fills the handles and Release empties them; in
 * between the other calls update the bar, and without a bar they do nothing.
 */
#include "battle/units/enemy_health_bar.hpp"

#include "common/widgets/game_ui_property.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

namespace tb {
namespace {

// For an enemy of size 1.
constexpr Vec2 kBarSize{70, 24};
constexpr float kHeightAboveCenter = 90;

}  // namespace

void EnemyHealthBar::Take(Node& bar, float enemySize) {
  enemySize_ = enemySize;
  bar.SetLocalScale(1);
  // Only the width grows with the enemy.
  bar.SetSize({kBarSize.x * enemySize, kBarSize.y});
  enemyHealthBar = bar.Get<Slider>();
  enemyHealthBarDebuff = bar.At("debuff");
  enemyHealthBarShield = bar.At("shield");
  enemyHeatlhBarShieldCount = enemyHealthBarShield->At<Text>("icon/count");
  for (GameProperty element : EnumValues<GameProperty>()) {
    enemyHealthBarDebuff->child(ToInt(element)).Get<GameUIProperty>().SetProperty(element);
  }
}

// May be called twice, as happens when an enemy dies and is then disabled: the second call finds
// no bar.
void EnemyHealthBar::Release() {
  if (enemyHealthBar) enemyHealthBar->node().SetActive(false);
  *this = {};
}

void EnemyHealthBar::FollowScreenPoint(Vec3 point) {
  if (enemyHealthBar) enemyHealthBar->node().SetPosition(point + kUp * (kHeightAboveCenter * enemySize_));
}

void EnemyHealthBar::HealthShow(float fraction) {
  if (enemyHealthBar) enemyHealthBar->SetValue(fraction);
}

void EnemyHealthBar::ShieldShow(int count) {
  if (!enemyHealthBar) return;
  enemyHealthBarShield->SetActive(count > 0);
  enemyHeatlhBarShieldCount->SetText(std::to_string(count));
}

void EnemyHealthBar::DebuffsShow(const DebuffFlags& flags) {
  if (!enemyHealthBar) return;
  // The flag's index is the icon's place among the children, so their order must match
  // EnemyDebuff.
  for (int i = 0; i < std::ssize(flags); ++i) enemyHealthBarDebuff->child(i).SetActive(flags[i]);
}

}  // namespace tb
