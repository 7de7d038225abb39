/*
 * Checks the rules of a running battle and reports each one that is broken. The tile, time and
 * currency checks look at the present moment alone, while `CheckMerges` compares it with the
 * snapshot from the call before, then stores the new one. The snapshot is dropped whenever no
 * battle is running.
 */
#include "tools/driver/battle/invariants.hpp"

#include <fmt/core.h>

#include "battle/screen/game_ui_core.hpp"
#include "battle/tutorial/game_ui_core_tutorial.hpp"
#include "battle/units/ally.hpp"
#include "battle/units/item.hpp"
#include "battle/world/game_world.hpp"
#include "common/tables/game_character.hpp"
#include "engine/core/log.hpp"
#include "engine/time.hpp"
#include "tools/driver/battle/state.hpp"

namespace tb::driver {
namespace {

constexpr float kSlowestChosenSpeed = 0.5f;
constexpr float kSpotTolerance = 0.01f;

void Expect(bool holds, std::string_view rule) {
  if (!holds) Problems::Report(fmt::format("broken invariant: {}", rule));
}

void CheckTiles(const GameUICore& battle) {
  std::array<int, kTileCount> standing{};
  int fielded = 0;
  const auto count = [&](const Piece& piece) {
    // In an auto-merge the partner shares the tile that it is sliding to.
    if (piece.IsMoving && battle.AutoMergeRunning) return;
    // Counting comes before the test, so the second piece on a tile makes 2 and is reported.
    Expect(++standing.at(piece.tile()) == 1, "one piece to a tile");
    fielded += IsBattleTile(piece.tile());
    // A piece that is sliding or held by the finger still occupies its tile, but may be drawn
    // elsewhere.
    if (piece.IsMoving || battle.allySelected == &piece) return;
    Expect(glm::distance(piece.node().position(), piece.spot()) < kSpotTolerance &&
               piece.node().localScale().x == 1,
           "a piece at rest stands on its tile");
  };
  for (const Ally* hero : battle.gameWorld->poolAlly.Active()) count(*hero);
  for (const Item* item : battle.gameWorld->poolItem.Active()) {
    count(*item);
    Expect(!IsBattleTile(item->tile()), "no item on the board");
  }
  Expect(fielded <= battle.battleCount, "no more fielded heroes than slots");
}

void CheckTime(const GameUICore& battle) {
  const bool isStopped =
      battle.pause->activeSelf() || battle.IsPanelShown() || battle.tutorial->IsTutorialGameSpeedZero();
  if (!isStopped) {
    // While a hero is selected, time may run slower than the slowest chosen speed, but it may not
    // stop.
    Expect(Time::scale() >= kSlowestChosenSpeed || (battle.allySelected && Time::scale() > 0),
           "time runs whenever nothing holds it");
  }
}

}  // namespace

void BattleInvariants::operator()(Driver& /*driver*/) {
  const GameUICore* battle = ShownBattle();
  // Without the reset, the first frame of the next battle would be compared with the last one of
  // this battle.
  if (!battle || battle->status == Status::End) return before_.reset();
  CheckTiles(*battle);
  CheckMerges(*battle);
  CheckTime(*battle);
  Expect(battle->ruby >= 0 && battle->emerald >= 0, "no currency below 0");
}

/// Only a new hero adds to a hero's worth, and only a sale, which pays rubies, takes from it.
void BattleInvariants::CheckMerges(const GameUICore& battle) {
  Heroes now{.made = battle.allyInitIDCounter, .rubies = battle.ruby};
  for (const Ally* hero : battle.gameWorld->poolAlly.Active()) {
    // Each star doubles the worth: 1, 2, 4. Two heroes of 2 stars are worth 2 + 2, the same as the
    // one of 3 stars that they merge into.
    now.worth[hero->allyInfo->allyData->id] += 1 << (hero->allyInfo->stack - 1);
  }
  // A new hero changes the worth rightly, so a frame in which the counter moved is not compared.
  if (before_ && now.made == before_->made) {
    const bool wasPaid = now.rubies > before_->rubies;
    for (const auto& [id, worth] : before_->worth) {
      // A hero kind that has left the field reads as 0 here, which passes only if rubies rose
      // since the last call.
      Expect(now.worth[id] == worth || (now.worth[id] < worth && wasPaid), "merges keep each hero's worth");
    }
  }
  before_ = std::move(now);
}

}  // namespace tb::driver
