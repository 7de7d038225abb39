/*
 * Carries a hero through its time on the field: the drop onto a tile, drags, moves, merges and
 * removal, plus the idle looks in between. A change of place first sets the tile number, then a
 * tween brings the node to spot(), and the tween's callback restarts the attack loop through
 * FindEnemyStart. Landing callbacks also clear IsMoving and ask gameCore to refresh neighbour
 * buffs or merges, so these wait until the hero has arrived. Init must come before the rest, since
 * the other methods use allyInfo, the badges and the model.
 */
#include "battle/units/ally.hpp"

#include "battle/battle_app.hpp"
#include "battle/panels/game_ui_core_hero_detail.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "battle/tutorial/game_ui_core_tutorial.hpp"
#include "battle/world/game_world.hpp"
#include "battle/world/tile.hpp"
#include "engine/assets/schema.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/time.hpp"

namespace tb {
namespace {

constexpr Vec3 kSpotOffset{0, 0, 0.214f};
constexpr Vec3 kDropHeight{0, 2, 0};
constexpr float kCooldown = GameCommon::GAME_BATTLE_MOVE_COOLDOWN;

// Earlier tweens are killed and the scale restored first, or a second call in mid-stretch would
// take the stretched height as its rest height. Two yoyo loops are one trip up to 1.3 and one
// back.
void StretchAndBack(Node& node, float restScale) {
  tween::Kill(node);
  node.SetLocalScale(restScale);
  tween::ScaleY(node, 1.3f, 0.2f).Ease(Ease::InOutQuad).Loops(2, Loop::Yoyo);
}

}  // namespace

void Ally::Describe(Schema<Ally>& schema) {
  schema.Field("projectilePrefab", &Ally::projectilePrefab)
      .Field("projectileImpactPrefab", &Ally::projectileImpactPrefab)
      .Field("characterBaseScale", &Ally::characterBaseScale)
      .Field("idleScale", &Ally::idleScale)
      .Field("idleRate", &Ally::idleRate);
}

void Ally::Init(GameUICore& core, const GameCharacter& hero) {
  Bind(core);
  allyInfo = std::make_shared<AllyInfo>(*core.gameManager, core.allyInitIDCounter, hero);
  badges_.Bind(node());
  badges_.SetVisible(true);
  character = node().child(0);
  character->SetLocalScale(characterBaseScale);
  buffEffect = AttachEffect(core.EffectGet(core.EffectAllyBuff), Vec3(0.35f));
  buffEffectNear = AttachEffect(core.EffectGet("SwirlyAuraBlue"), {0.4f, 0.4f, 0.8f});
}

Node& Ally::AttachEffect(Node& effect, Vec3 scale) {
  effect.SetActive(false);
  effect.SetParent(node());
  effect.SetLocalPosition(Vec3(0));
  effect.SetLocalRotation(LyingFlat());
  effect.SetLocalScale(scale);
  return effect;
}

// The tile is set before DropIn because spot() reads it. Both resets come first: allyInfo->Reset()
// puts the stack back to 1, so the battle branch assigns stack and a fresh id afterwards, while a
// lobby hero stays at one star.
void Ally::Create(int tilePosition, int stack) {
  Reset();
  allyInfo->Reset();
  TilePositionSet(tilePosition, false);
  IsDraging = false;

  const bool inLobby = gameCore->gameManager->IsPlayScreenShown();
  badges_.SetVisible(!inLobby);
  if (inLobby) {
    DropIn([this] {
      // Reset() has already started the attack loop, which must end before the lobby's idle loop
      // takes over.
      StopAttack();
      StartTask(IdleRun());
    });
    return;
  }

  allyInfo->stack = stack;
  allyInfo->id = gameCore->allyInitIDCounter++;
  IsMoving = true;
  DropIn([this] {
    IsMoving = false;
    FindEnemyStart();
    gameCore->AutoMergeUpdate();
  });
  gameCore->EffectAllySummonShow(*allyInfo, node().position());
  LookFront();
  badges_.level().SetLocalScale(1);
  gameCore->AllyBuffNearUpdate(IsBattleTile(tilePosition));
  gameCore->BattleCountUpdate();
  BadgeUpdate();
}

void Ally::DropIn(Callback landed) {
  node().SetPosition(spot() + kDropHeight);
  tween::Move(node(), spot(), 0.5f).Ease(Ease::OutBounce).OnComplete(std::move(landed));
}

// Clearing the buffs alone would leave the old multipliers in allyInfo, so BuffUpdate follows at
// once. This also starts the attack loop again; a caller that wants the hero passive has to stop
// it afterwards.
void Ally::Reset() {
  node().SetLocalScale(1);
  character->SetLocalScale(characterBaseScale);
  target = nullptr;
  MoveCooldownReset();
  buffList.clear();
  BuffUpdate();
  badges_.CooldownHide();
  FindEnemyStart();
  PropertyHide();
  RecommendHide();
}

void Ally::TilePositionSet(int tilePosition, bool /*isMoving*/) { allyInfo->tilePosition = tilePosition; }

Vec3 Ally::spot() const { return gameWorld->TileGet(tile()).node().position() + kSpotOffset; }

void Ally::Update() {
  if (!allyInfo) return;
  if (IsOnMoveCooldown()) {
    moveCooldownWait += Time::delta();
    // The ring shows the share still to wait: a quarter of the cooldown gone gives 0.75.
    badges_.CooldownShow(1 - moveCooldownWait / kCooldown);
  } else {
    badges_.CooldownHide();
  }
}

bool Ally::IsOnMoveCooldown() const {
  // Outside Play the timer stands still and Update hides the ring.
  return gameCore->status == Status::Play && moveCooldownWait < kCooldown;
}

// A full wait means that the cooldown is over. Move starts one by setting the wait to 0.
void Ally::MoveCooldownReset() { moveCooldownWait = kCooldown; }

void Ally::DragStart() {
  IsDraging = true;
  LaserReset();
  gameCore->GameSpeedSlow();
  Reset();
  // Reset has just restarted the attack loop and the breathing, so both are stopped after it, not
  // before.
  StopAttack();
  IdleStopTween();
  target = nullptr;
  LookFront();
  gameCore->PropertyStart();
}

// Dragging leaves the tile number alone, so the slide leads back to where the hero came from. No
// cooldown starts here.
void Ally::MovingCancel(bool showDetail) {
  gameCore->GameSpeedBack();
  IsDraging = false;
  gameCore->PropertyStop();
  SlideToSpot(0.1f, [this, showDetail] {
    IsMoving = false;
    gameCore->AllyBuffNearUpdate(false);
    if (showDetail) gameCore->heroDetail->Show(allyInfo);
    gameCore->tutorial->HandShow();
    FindEnemyStart();
  });
}

void Ally::Move(int tilePosition, bool isMoving, bool isMerge, Callback autoMoveCallback,
                bool isExtraItemFill) {
  Log::Info("Move()");
  gameCore->GameSpeedBack();
  IsDraging = false;
  gameCore->PropertyStop();
  // Set before the calls below, so that the item fill, the battle count and the slide work with
  // the new tile.
  TilePositionSet(tilePosition, isMoving);
  if (isExtraItemFill) gameWorld->ExtraItemFill();
  gameCore->BattleCountUpdate();
  SlideToSpot(0.15f, [this, isMerge, autoMoveCallback] {
    if (autoMoveCallback) autoMoveCallback();
    // The cooldown starts on landing, so the slide does not use any of it up. Merges, moves to a
    // tile off the battle area and moves outside Play cost none.
    if (gameCore->status == Status::Play && allyInfo->IsOnBattle() && !isMerge) moveCooldownWait = 0;
    IsMoving = false;
    gameCore->AllyBuffNearUpdate(false);
    FindEnemyStart();
    gameCore->AutoMergeUpdate();
  });
}

void Ally::StackAdd(int stack, int tilePosition, bool isAutoMerge) {
  // In an automatic merge the survivor keeps its own tile.
  if (!isAutoMerge) TilePositionSet(tilePosition, true);
  allyInfo->stack += stack;
  BadgeUpdate();
  node().SetPosition(spot());
  StretchAndBack(*character, characterBaseScale);
  StretchAndBack(badges_.level(), 1);
  EffectAllyStackShow();
  // The larger stack may now match another hero, so merging is tried again.
  gameCore->AutoMergeUpdate();
}

void Ally::EffectAllyStackShow() { gameCore->EffectAllyStackShow(*allyInfo, node().position()); }

void Ally::Remove(Ally* allyTarget, bool /*isAutoMerge*/) {
  // The list is emptied before it is handed on. Without a survivor, or when the survivor refuses
  // an item, that item is created in the world instead.
  for (const GameItem* item : allyInfo->ItemTakeAll()) {
    if (!allyTarget || !allyTarget->allyInfo->ItemAdd(*item)) gameWorld->ItemCreate(*item);
  }
  if (allyTarget) {
    allyTarget->BadgeUpdate();
    allyTarget->allyInfo->id = allyInfo->id;
  }
  BadgeUpdate();
  RecommendHide();
  IdleStopTween();
  buffList.clear();
  buffEffect->SetActive(false);
  buffEffectNear->SetActive(false);
  IsDraging = false;
  LeaveField();
  // After a merge it is the survivor's move that frees a tile.
  if (!allyTarget) gameWorld->ExtraItemFill();
  gameCore->AllyRemoved(*this);
}

void Ally::LookFront() { TurnModel(kNoRotation, 0.1f); }

// Two turns must not pull at the model together, so the running one is killed. The tween is
// returned for callers to ease or to await.
Tween Ally::TurnModel(Quat heading, float seconds) {
  turn_.Kill();
  return turn_ = tween::LocalRotate(*character, heading, seconds);
}

// Breathing changes the height alone: with the default fields it swings between 1.2 and 1.29, half
// a second each way. A second call while it runs does nothing.
void Ally::IdleStartTween() {
  if (idleTweener.isAlive()) return;
  character->SetLocalScale(characterBaseScale);
  const auto setHeight = [this](float height) {
    character->SetLocalScale({characterBaseScale, height, characterBaseScale});
  };
  idleTweener =
      tween::Value(*character, characterBaseScale, characterBaseScale * idleScale, idleRate, setHeight)
          .Ease(Ease::InOutQuad)
          .Loops(kForever, Loop::Yoyo);
}

void Ally::IdleStopTween() {
  // With no breathing under way the scale is left alone, as a recoil may be using it.
  if (!idleTweener.isAlive()) return;
  idleTweener.Kill();
  character->SetLocalScale(characterBaseScale);
}

/// Behind the lobby a hero has nothing to do but look around now and then.
Task Ally::IdleRun() {
  Random& random = Random::Looks();
  // The loop has no exit of its own; StopAttack ends it along with the hero's other tasks.
  while (true) {
    IdleStartTween();
    co_await Wait::Seconds(random.Range(5.f, 15.f));
    IdleStopTween();
    co_await TurnModel(FromEuler({0, random.Range(0.f, 360.f), 0}), 0.5f);
  }
}

}  // namespace tb
