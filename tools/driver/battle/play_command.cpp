/*
 * Plays a battle through touches, either as an idle player who only answers what the game puts in
 * the way or as a casual one who also works the board and shops. `Run` loops over `Act` until the
 * battle ends or the wanted wave walks, and gives up on a wave that lasts too long. `Act` deals
 * with whatever is foremost on the screen and leaves the board to `CasualPlayer` when nothing else
 * is. `AnswerBattle` makes a single idle act for callers with a loop of their own.
 */
#include "tools/driver/battle/play_command.hpp"

#include <fmt/core.h>

#include <cmath>

#include "battle/panels/game_ui_core_ability.hpp"
#include "battle/panels/game_ui_core_chest.hpp"
#include "battle/panels/game_ui_core_select.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "battle/tutorial/game_ui_core_tutorial.hpp"
#include "battle/world/game_world.hpp"
#include "battle/world/tile.hpp"
#include "common/tables/game_item_manager.hpp"
#include "engine/time.hpp"
#include "tools/driver/battle/casual_player.hpp"
#include "tools/driver/battle/invariants.hpp"
#include "tools/driver/battle/state.hpp"
#include "tools/driver/commands.hpp"
#include "tools/driver/finger.hpp"
#include "tools/driver/target.hpp"

namespace tb::driver {
namespace {

constexpr float kSecondsBetweenActions = 0.5f;
/// No wave takes this long unless the battle is stuck.
constexpr double kLongestWaveSeconds = 900;

class Play {
 public:
  Play(Driver& driver, GameUICore& battle, bool isCasual)
      : driver_(driver), battle_(battle), isCasual_(isCasual), casual_(driver, battle) {}

  /// Until the result can be claimed, or until the enemies of `lastWave` walk.
  void Run(std::optional<int> lastWave) {
    // This also runs inside the wait between actions, so a battle that vanishes in the middle of a
    // wait still ends the command with a failure.
    const auto isOver = [&] {
      if (!battle_ || !battle_->IsShow()) throw Failure("the battle has gone from the screen");
      return battle_->status == Status::End || (lastWave && IsWalking(*lastWave));
    };
    int wave = battle_->wave;
    double waveStart = Time::real();
    while (!isOver()) {
      // The exchange stores the current wave and hands back the former one, so the clock restarts
      // only when the wave has changed.
      if (std::exchange(wave, battle_->wave) != battle_->wave) waveStart = Time::real();
      if (Time::real() - waveStart > kLongestWaveSeconds)
        throw Failure(fmt::format("stuck in wave {}", wave));
      Act();
      driver_.WaitUntil(isOver, kSecondsBetweenActions);
    }
    // A run that stopped at `lastWave` has no result to wait for.
    if (battle_->status == Status::End)
      WaitToReach(driver_, "@GameOverSuccessClaimClick", 2 * Driver::kPatience);
  }

  void Act() {
    // The order matters. A pause covers everything, and the tutorial's hand comes before the
    // panels because it may be pointing into one of them. The talking guide holds back the
    // merchant and the board, but not the ability and chest panels.
    if (battle_->pause->activeSelf()) {
      const Node& pause = *battle_->pause;
      // The second tap is a fallback, tried only when the resume button could not be tapped.
      TapIfReachable(driver_, pause.At("resume")) ||
          TapIfReachable(driver_, pause.At("exitPopup/frame/stay"));
    } else if (FollowTutorialHand()) {
      return;
    } else if (battle_->ability->IsShow()) {
      PickAbility();
    } else if (battle_->chest->IsShow()) {
      const Node& chest = battle_->chest->node();
      TapIfReachable(driver_, chest.At("supply/close")) || TapIfReachable(driver_, chest.At("result/close"));
    } else if (battle_->tutorial->IsTutorialGameSpeedZero()) {
      return;  // The guide is still talking.
    } else if (battle_->merchant->IsShow()) {
      VisitMerchant();
    } else if (isCasual_) {
      casual_.Act();
    }
  }

 private:
  bool IsWalking(int wave) const {
    // A later wave counts too, so a run still ends if the wanted wave went by between two looks.
    return battle_->wave > wave || (battle_->wave == wave && battle_->waveEnemyCreateCost > 0);
  }

  void PickAbility() {
    const Node& row = battle_->ability->node().At("row0");
    const auto recommended = [](const Node& card) {
      return card.activeSelf() && card.At("recommend").activeSelf();
    };
    // The first card is the fallback. If several are recommended, the last of them wins.
    Node* choice = &row.child(0);
    for (Node& card : row.children()) {
      if (recommended(card)) choice = &card;
    }
    // Once a card is selected, further calls leave the panel alone until it goes away.
    if (!battle_->ability->isSelected) TapIfReachable(driver_, *choice);
  }

  void VisitMerchant() {
    const Node& panel = battle_->merchant->node();
    Node& close = panel.At("close");
    // The close button is the last thing to appear.
    if (close.localScale().x < 1 || battle_->merchant->refreshRunning) return;
    for (const Node& card : panel.At("row0").children()) {
      // One card a call: the next `Act` comes back for the others. An idle player skips the cards
      // and goes straight to the close button.
      if (isCasual_ && (TapIfReachable(driver_, card.At("Ad")) || TapIfReachable(driver_, card.At("Buy"))))
        return;
    }
    if (isCasual_ && Reroll()) return;
    TapIfReachable(driver_, close);
  }

  /// Once a visit in the hope of a free card, and again while that is free or leaves enough for an item.
  bool Reroll() {
    const GameUICoreSelect& merchant = *battle_->merchant;
    if (merchant.itemDataList.empty()) return false;
    const int left = battle_->emerald - merchant.GetRefreshPrice();
    // The exchange stands first, so the wave is noted whichever test decides, and it lets only the
    // first look in a wave through by itself. After that, with 30 emeralds, a refresh for 10 and
    // an item for 25, the 20 left over are too few for another paid reroll.
    const bool isWorthIt = std::exchange(rerollWave_, battle_->wave) != battle_->wave ||
                           merchant.refreshFree > 0 || left >= merchant.itemDataList.front()->GetBuyPrice();
    // Below 0 the refresh cannot be paid for, so only a free one will do.
    if (!isWorthIt || (left < 0 && merchant.refreshFree == 0)) return false;
    return TapIfReachable(driver_, merchant.node().At("refresh"));
  }

  bool FollowTutorialHand() {
    const Node& overlay = battle_->tutorial->node();
    if (const Node& hand = overlay.At("handClick"); hand.activeInHierarchy()) {
      // It bobs over the control's top edge.
      Tap(driver_, Vec2(hand.position()) - Vec2(0, 70));
      return true;
    }
    const Node& hand = overlay.At("hand");
    if (!hand.activeInHierarchy()) return false;

    // The hand slides from start to goal once a second, so its longest step is the jump back.
    Vec2 start = hand.position(), goal = start, last = start;
    // One step more than a second of frames, so that the jump back falls inside the watch wherever
    // in its slide the hand was first seen.
    for (int frame = 0; frame <= Time::kFrameRate; ++frame) {
      driver_.Step();
      const Vec2 now = hand.position();
      // The longest step so far is kept, with its end as the start and its beginning as the goal.
      // If the hand creeps from 0 to 100 and then leaps back, the leap gives start 0 and goal 100,
      // whatever the small steps before it had set.
      if (glm::distance(now, last) > glm::distance(start, goal)) {
        start = now;
        goal = last;
      }
      last = now;
    }
    Drag(driver_, start, goal);
    return true;
  }

  Driver& driver_;
  Handle<GameUICore> battle_;
  bool isCasual_;
  CasualPlayer casual_;
  int rerollWave_ = 0;
};

Json PlayCommand(Driver& driver, Arguments& arguments) {
  const std::string_view style = arguments.Word("idle or casual");
  if (style != "idle" && style != "casual")
    throw Failure(fmt::format("expected idle or casual, not '{}'", style));
  const std::optional<int> lastWave =
      arguments.empty() ? std::nullopt : std::optional(arguments.Count("a wave"));
  // The shutter may still be closing over the lobby.
  if (!driver.WaitUntil([] { return ShownBattle() != nullptr; })) throw Failure("no battle is running");

  GameUICore& battle = *ShownBattle();
  const double start = Time::real();
  Play(driver, battle, style == "casual").Run(lastWave);
  // A run that stopped at a wave reports false here, as the battle has not ended yet.
  return {{"won", battle.status == Status::End && !battle.isFail},
          {"wave", battle.wave},
          {"seconds", std::lround(Time::real() - start)}};
}

}  // namespace

// The player is built anew for each call, which loses nothing: an idle one uses neither the reroll
// memory nor the path cache.
void AnswerBattle(Driver& driver, GameUICore& battle) { Play(driver, battle, false).Act(); }

void AddBattleCommands(Driver& driver) {
  driver.commands.emplace("play", PlayCommand);
  driver.invariants.emplace_back(BattleInvariants());
  driver.findTile = [](int tile) -> Node* {
    const GameUICore* battle = ShownBattle();
    // The range is checked before the tile is looked up, so a wrong number gives null.
    return battle && tile >= 0 && tile < kTileCount ? &battle->gameWorld->TileGet(tile).node() : nullptr;
  };
}

}  // namespace tb::driver
