/*
 * Tallies the damage of each hero in the deck and draws the tally as rows ranked by share. Init
 * binds the row widgets and calls Reset, which starts a zero entry per slot; AddDamage then adds
 * to an entry and redraws. Fold state and opacity live in the preferences, not in the component,
 * so the click handlers write there first and then redraw from what is stored. Sorting happens in
 * the tally itself, so an index names a rank and not a deck slot.
 */
#include "battle/panels/game_ui_core_damage_meter.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "battle/battle_app.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "common/number_text.hpp"
#include "common/tables/game_character_manager.hpp"
#include "engine/assets/preferences.hpp"
#include "engine/assets/schema.hpp"
#include "engine/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tween.hpp"
#include "player/player_data_manager.hpp"

namespace tb {
namespace {

constexpr std::string_view kPrefOpen = "core.damageMeter.isOn";
constexpr std::string_view kPrefAlpha = "core.damageMeter.alpha";
constexpr float kFaintestAlpha = 0.5f;
constexpr float kBarSeconds = 0.1f;

}  // namespace

void GameUICoreDamageMeter::Describe(Schema<GameUICoreDamageMeter>& schema) {
  using Meter = GameUICoreDamageMeter;
  schema.Field("openButton", &Meter::openButton)
      .Field("frame", &Meter::frame)
      .Field("HeroSliderFillProperty", &Meter::HeroSliderFillProperty)
      .Field("alpha", &Meter::alpha)
      .Field("alphaSlider", &Meter::alphaSlider)
      .Handler("OpenClick", &Meter::OpenClick)
      .Handler("CloseClick", &Meter::CloseClick)
      .Handler("AlphaChanged", [](Meter& meter) { meter.AlphaChanged(meter.alphaSlider->value()); });
}

void GameUICoreDamageMeter::Init(GameUICore& core) {
  gameCore = core;
  // The row lists only ever grow, so Init must run once; a second call would append a second set
  // of handles. Reset needs them filled, as it indexes HeroSlider.
  for (int i = 0; i < SlotCount(); ++i) {
    const Node& row = frame->At("Content").child(i);
    HeroImage.emplace_back(row.At<Image>("container/Mask/Image"));
    HeroSlider.emplace_back(row.At<Slider>("container/slider"));
    HeroSliderFill.emplace_back(row.At<Image>("container/slider/sliderFill"));
    HeroSliderText.emplace_back(row.At<Text>("container/slider/Text"));
  }
  Reset();
}

void GameUICoreDamageMeter::Reset() {
  const PlayerDataManager& player = *gameCore->playerDataManager;
  // The tally must hold one entry per slot before FrameUpdate, because the redraw behind it reads
  // every index up to SlotCount.
  damageDone.clear();
  for (int slot = 0; slot < SlotCount(); ++slot) {
    damageDone.push_back({player.HeroSlotGet(slot).id});
    HeroSlider[slot]->SetValue(0);
  }
  FrameUpdate();
  AlphaDisplayUpdate();
  // This comes after FrameUpdate, which shows either the button or the frame and would undo the
  // hiding.
  if (player.IsTutorial()) {
    openButton->SetActive(false);
    frame->SetActive(false);
  }
}

void GameUICoreDamageMeter::AddDamage(int heroId, float damage) {
  const auto entry = std::ranges::find(damageDone, heroId, &HeroDamageDone::id);
  if (entry == damageDone.end()) return;
  // Damage counts even while the meter is folded; only the sorting and drawing wait until it is
  // unfolded.
  entry->damageDone += damage;
  DisplayUpdate();
}

void GameUICoreDamageMeter::DisplayUpdate() {
  if (!frame->activeSelf()) return;
  // Stable, so that heroes who are level do not swap rows at every hit.
  std::ranges::stable_sort(damageDone, std::greater(), &HeroDamageDone::damageDone);

  const GameCharacterManager& heroes = gameCore->gameManager->characterManager();
  for (int i = 0; i < SlotCount(); ++i) {
    const int id = damageDone[i].id;
    HeroImage[i]->sprite = heroes.HeroImageGet(id);
    HeroSliderFill[i]->sprite = HeroSliderFillProperty.at(ToInt(heroes.FindCharacterById(id)->property));
    // A bar may still be moving from the last hit, so that tween is ended before a new one drives
    // the same slider.
    tween::Kill(*HeroSlider[i]);
    tween::SliderValue(*HeroSlider[i], DamageDoneSliderValue(i), kBarSeconds);
    HeroSliderText[i]->SetText(
        fmt::format("{} ({}%)", UnitExtensions::KiloFormat(DamageDoneGet(i)), DamageDonePercentDisplay(i)));
  }
}

// ---- Folding and fading

bool GameUICoreDamageMeter::IsOpen() { return engine().preferences().GetInt(kPrefOpen) == 1; }

void GameUICoreDamageMeter::OpenClick() { OpenSet(true); }

void GameUICoreDamageMeter::CloseClick() { OpenSet(false); }

void GameUICoreDamageMeter::OpenSet(bool open) {
  engine().preferences().SetInt(kPrefOpen, open ? 1 : 0);
  FrameUpdate();
}

void GameUICoreDamageMeter::FrameUpdate() {
  openButton->SetActive(!IsOpen());
  frame->SetActive(IsOpen());
  // DisplayUpdate skips a folded frame, so it runs after the frame is switched on and catches up
  // on the damage added meanwhile.
  DisplayUpdate();
}

void GameUICoreDamageMeter::AlphaChanged(float value) {
  engine().preferences().SetFloat(kPrefAlpha, value);
  AlphaDisplayUpdate();
}

void GameUICoreDamageMeter::AlphaDisplayUpdate() {
  // With nothing stored the setting is 1, fully opaque. A setting of 0.4 gives 0.5 + 0.5 * 0.4 =
  // 0.7, so the meter never fades below half.
  const float setting = std::clamp(engine().preferences().GetFloat(kPrefAlpha, 1), 0.f, 1.f);
  alpha->alpha = Lerp(kFaintestAlpha, 1.f, setting);
  alphaSlider->SetValue(setting);
}

// ---- Shares

int GameUICoreDamageMeter::SlotCount() { return GameCharacterManager::HeroSlotCount(); }

float GameUICoreDamageMeter::DamageDoneSum() const {
  float sum = 0;
  for (const HeroDamageDone& entry : damageDone) sum += entry.damageDone;
  return sum;
}

float GameUICoreDamageMeter::DamageDoneSliderValue(int index) const {
  const float sum = DamageDoneSum();
  // Before the first damage the sum is 0, and the check avoids dividing by it. With 150 out of 600
  // the share is 0.25, shown as 25 percent.
  return sum > 0 ? DamageDoneGet(index) / sum : 0;
}

std::string GameUICoreDamageMeter::DamageDonePercentDisplay(int index) const {
  return RoundedNumber(DamageDoneSliderValue(index) * 100, 1);
}

}  // namespace tb
