// The landscape, the light and the camera, in a battle and behind the lobby.
#include <fmt/core.h>

#include <algorithm>

#include "battle/battle_app.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "battle/units/ally.hpp"
#include "battle/units/item.hpp"
#include "battle/world/game_world.hpp"
#include "battle/world/tile.hpp"
#include "common/tables/game_stage_manager.hpp"
#include "engine/scene/camera.hpp"
#include "engine/screen.hpp"
#include "engine/world/light.hpp"
#include "player/player_data_manager.hpp"

namespace tb {
namespace {

/// In the lobby.
constexpr Vec3 cameraPositionDefault{0, 14.59f, 11.85f};
constexpr int kBackgroundTypes = 3;
/// Dawn, noon, sunset, night, and the small hours.
constexpr std::array<Color, 5> kLightColors{{{0.66f, 0.68f, 0.81f},
                                             {0.84f, 0.83f, 0.78f},
                                             {0.83f, 0.51f, 0.41f},
                                             {0.32f, 0.4f, 0.73f},
                                             {0.57f, 0.58f, 0.82f}}};

// Spreads 0 to 1 over the four spans between the five colours. A value of 0.6 lands at 2.4, which
// is 0.4 of the way from sunset to night.
Color LightColorAt(float value) {
  constexpr int kLastStop = kLightColors.size() - 1;
  const float place = std::clamp(value, 0.f, 1.f) * kLastStop;
  const int stop = static_cast<int>(place);
  // At 1 the place is 4, the last colour, and there is no next one to blend with.
  if (stop >= kLastStop) return kLightColors.back();
  return Lerp(kLightColors[stop], kLightColors[stop + 1], place - static_cast<float>(stop));
}

}  // namespace

void GameUICore::InsideMode() {
  gameWorld->standby->SetActive(true);
  gameWorld->tiles->SetActive(true);
}

void GameUICore::OutsideMode() {
  gameWorld->standby->SetActive(false);
  gameWorld->tiles->SetActive(false);
}

void GameUICore::StageSelect() {
  stage = playerDataManager->StageCurrentGet();
  // A stage beyond the last one falls back to stage 0, so the table needs an entry for that too,
  // or the error below is thrown.
  if (stage > GameCommon::GAME_STAGE_MAX) stage = 0;
  stageInfo = gameManager->stageManager().GetByStage(stage);
  if (!stageInfo) throw SceneError(fmt::format("The stage table has no stage {}", stage));
}

// Replaces the landscape and returns the board to its starting state: tiles lit, result and pause
// panels hidden, pools cleared. StageSelect() has to run first, since the landscape is chosen from
// stageInfo.
void GameUICore::BackgroundSet() {
  StageSelect();
  Node& holder = *gameWorld->backroundContainer;
  PoolDeactivateAll(holder);
  GameCommon::RemoveAllChildren(holder);
  const BackgroundInfo& look = stageInfo->backgroundInfo;
  Node& background = Instantiate(fmt::format("_game/Background/b{}", look.id), holder);
  background.SetLocalPosition(Vec3(0));
  background.SetActive(true);
  // The landscape has to hold children named type0, type1 and type2. The one that matches stays
  // visible.
  for (int type = 0; type < kBackgroundTypes; ++type) {
    background.At(fmt::format("type{}", type)).SetActive(type == look.type);
  }
  LightChange();
  for (int n = 0; n < kTileCount; ++n) gameWorld->TileGet(n).isLight = true;

  widgets_.fail->SetActive(false);
  result_.Hide();
  PoolClear();
  TileReset();
  pause->SetActive(false);
}

// The lobby takes its light from the player's progress, a battle from the current wave. In other
// cases the light stays as it is. The stage is selected again here, so the method doesn't depend
// on BackgroundSet() having run.
void GameUICore::LightChange() {
  StageSelect();
  const std::vector<WaveInfo>& waves = stageInfo->waveInfos;
  if (gameManager->IsPlayScreenShown() && !waves.empty()) {
    // The lobby shows the time of day that the player has fought their way to.
    const int last = stageInfo->waveCount - 1;
    // Only on the highest stage does the record count. On an earlier stage the light is that of
    // its last wave.
    const int best =
        playerDataManager->StageCurrentIsMax() ? playerDataManager->playerData.highestRecord : last;
    // The clamp keeps the record within the stage: in one of 20 waves, a record of 25 uses index
    // 19.
    ChangeColor(waves[std::clamp(best, 0, last)].light);
  } else if (IsShow() && waveInfo) {
    ChangeColor(waveInfo->light);
  }
}

void GameUICore::ChangeColor(float value) {
  Node& sun = *widgets_.light;
  Light& light = sun.Get<Light>();
  // A change still under way is stopped, or two tweens would write the same colour. The new one
  // starts from the present colour, so there is no jump.
  tween::Kill(light);
  tween::Value(light, light.color, LightColorAt(value), 1, [&light](Color color) { light.color = color; });

  Vec3 angles = ToEuler(sun.localRotation());
  // The sun turns from -230 degrees at 0 to 70 at 1, and 0.5 gives -80. The other two angles are
  // kept.
  angles.y = -230 + 300 * std::clamp(value, 0.f, 1.f);
  tween::Kill(sun);
  tween::LocalRotate(sun, FromEuler(angles), 1);
}

void GameUICore::CameraWait() {
  widgets_.portal->SetActive(false);
  CameraFit();
}

/// The numbers keep the path's width, and the standby rows' height above the sell zone, on every phone.
void GameUICore::CameraFit() {
  Camera& camera = *Camera::Main();
  // A camera tween still running is finished first, so it can't write over the position set below.
  tween::Complete(camera.node());
  const float aspect = Screen::aspect();
  // All the cameras get the same size, so that their pictures stay aligned. An aspect of 0.5 gives
  // 14.4.
  for (Camera* view : camera.node().GetAllBelow<Camera>()) view->orthographicSize = 31.4f - 34 * aspect;

  // In a battle the depth follows the aspect, and 0.5 gives 15.02. The lobby keeps its fixed
  // depth.
  const float depth = IsShow() ? 2.82f + 24.4f * aspect : cameraPositionDefault.z;
  camera.node().SetLocalPosition({cameraPositionDefault.x, cameraPositionDefault.y, depth});

  // Only z is worked out anew. In a battle with an aspect of 0.5 it is 3.17 + 33.9 - 21 = 16.07,
  // and a safe area that starts at 102 takes off another 1.83.
  Vec3 standby = gameWorld->standby->localPosition();
  standby.z =
      (depth - cameraPositionDefault.z) + 33.9f - 42 * aspect - 1.8263f * Screen::safeArea().min.y / 102;
  gameWorld->standby->SetLocalPosition(standby);
}

/// The window has changed its shape: the standby rows move, and what stands on them moves along.
void GameUICore::CameraRefit() {
  CameraFit();
  for (int n = kBattleTileCount; n < kTileCount; ++n) {
    Piece* piece = gameWorld->AllyItemGetByPosition(n);
    // The piece being held is left out, since putting it on its spot would tear it out of the
    // drag.
    if (!piece || piece == allySelected.get()) continue;
    // A move under way is finished first, or its tween would carry the piece back towards the old
    // spot.
    tween::Complete(piece->node());
    if (piece->isPlaced()) piece->node().SetPosition(piece->spot());
  }
}

void GameUICore::AllyLookFront() {
  for (Ally* hero : gameWorld->poolAlly.Active()) hero->LookFront();
}

}  // namespace tb
