// What a hero can also do, though no rule of the battle asks for it.
#include <algorithm>

#include "battle/screen/game_ui_core.hpp"
#include "battle/units/ally.hpp"
#include "battle/units/enemy.hpp"
#include "battle/world/game_world.hpp"
#include "common/yield_cache.hpp"
#include "engine/scene/path.hpp"
#include "engine/time.hpp"

namespace tb {

void Ally::StackRemove(int stack) {
  allyInfo->stack -= stack;
  BadgeUpdate();
}

// Moves the node only; the tile number stays as it was.
void Ally::AutoMergeMove(const Piece& destination) { tween::Move(node(), destination.spot(), 3.1f); }

// Meant for one call per frame: at speed 2, half a second adds 1 to the distance. Past its end the
// path starts over.
void Ally::PathFollowStep(float speed) {
  pathDistance_ += speed * Time::delta();
  const BezierPath& path = *gameCore->monsterPath;
  node().SetPosition(path.PointAtDistance(pathDistance_, PathEnd::Loop));
  node().SetRotation(path.RotationAtDistance(pathDistance_, PathEnd::Loop));
}

bool Ally::CanHit(const Enemy& enemy, Vec3 ground) const {
  return enemy.isAlive() && glm::distance(enemy.node().position(), ground) <= allyInfo->GetAttackRange();
}

// Picks the enemy furthest along by normalized distance, then hands over to Attack until that one
// is lost. Leaving the battle tiles ends the loop.
Task Ally::FindEnemy() {
  while (allyInfo->IsOnBattle()) {
    const auto enemies = gameWorld->EnemiesWithin(GroundPoint(), allyInfo->GetAttackRange());
    if (enemies.empty()) {
      co_await YieldCache::WaitForSeconds(0.05f);
    } else {
      target = std::ranges::max(enemies, {}, &Enemy::DistanceTravelledNormalizedGet);
      co_await Attack();
    }
  }
}

Task Ally::Attack() {
  while (target && CanHit(*target, GroundPoint())) {
    TurnTo(target->node().position() - GroundPoint());
    Shoot();
    // The attack speed is read each frame, so a buff shortens even the wait in progress, unlike in
    // AttackRun.
    for (float waited = 0; waited < allyInfo->GetAttackSpeed(); waited += Time::delta()) {
      co_await Wait::NextFrame();
    }
  }
  target = nullptr;
}

}  // namespace tb
