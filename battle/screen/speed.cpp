// How fast the battle runs: the player's choice, slowed while a piece is held, stopped behind a panel.
#include <algorithm>

#include "battle/screen/game_ui_core.hpp"
#include "battle/tutorial/game_ui_core_tutorial.hpp"
#include "common/sound_manager.hpp"
#include "engine/time.hpp"
#include "engine/ui/text.hpp"

namespace tb {
namespace {

// The code is what gameSpeed stores, and next holds another code, not an index into the table.
struct Speed {
  int code;
  float timeScale;
  std::string_view label;
  int next;
};
// The button goes round from x1 to x1.5 to x0.5 and back to x1, following the codes 1, 2, 4 and 1.
constexpr std::array<Speed, 3> kSpeeds{{{1, 1, "x1", 2}, {2, 1.5f, "x1.5", 4}, {4, 0.5f, "x0.5", 1}}};
constexpr float kHoldingTimeScale = 0.2f;

// A code that isn't in the table, such as 3, gets the last entry.
const Speed& SpeedOf(int code) {
  const auto found = std::ranges::find(kSpeeds, code, &Speed::code);
  return found == kSpeeds.end() ? kSpeeds.back() : *found;
}

}  // namespace

void GameUICore::GameSpeedSet(int code) {
  gameSpeed = code;
  Time::SetScale(SpeedOf(code).timeScale);
  widgets_.speedButton->At<Text>("text").SetText(SpeedOf(code).label);
}

void GameUICore::GameSpeedInit() { GameSpeedSet(kSpeeds.front().code); }

void GameUICore::GameSpeedButtonClick() {
  SoundPlay(SoundEffect::Open);
  GameSpeedSet(SpeedOf(gameSpeed).next);
}

void GameUICore::GameSpeedBack() {
  if (!tutorial->IsTutorialGameSpeedZero()) Time::SetScale(SpeedOf(gameSpeed).timeScale);
}

// Only the time scale changes. gameSpeed keeps the player's choice, from which GameSpeedBack()
// restores it.
void GameUICore::GameSpeedZero() { Time::SetScale(0); }

// Leaves a tutorial stop alone, since slowing from 0 to 0.2 would set the game going again.
void GameUICore::GameSpeedSlow() {
  if (!tutorial->IsTutorialGameSpeedZero() && status == Status::Play) Time::SetScale(kHoldingTimeScale);
}

void GameUICore::GameSpeedShow() { widgets_.speedButton->SetActive(true); }

void GameUICore::GameSpeedHide() { widgets_.speedButton->SetActive(false); }

}  // namespace tb
