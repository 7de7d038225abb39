/*
 * Draws the lobby's top bar from the player record, and lets flying gems run its gem text ahead of
 * the next redraw. The counted-up number is kept nowhere but in the text itself, so DisplayUpdate
 * ends any such count by writing the record's value over it.
 */
#include "lobby/bars/game_ui_top.hpp"

#include "common/number_text.hpp"
#include "engine/assets/schema.hpp"
#include "engine/core/strings.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

namespace tb {
namespace {

constexpr int kBehindPopups = 101;
constexpr int kBeforePopups = 111;

}  // namespace

void GameUITop::Describe(Schema<GameUITop>& schema) {
  schema.Field("energy", &GameUITop::energy)
      .Field("energyTime", &GameUITop::energyTime)
      .Field("gold", &GameUITop::gold)
      .Field("gem", &GameUITop::gem)
      .Field("level", &GameUITop::level)
      .Field("levelSlider", &GameUITop::levelSlider)
      .Field("gemIcon", &GameUITop::gemIcon);
}

void GameUITop::Init(LobbyApp& app) {
  Bind(app);
  Hide();
}

void GameUITop::Show() {
  // The music is updated only when the bar goes from hidden to shown. The node must be active
  // before DisplayUpdate, which does nothing on a hidden bar.
  if (!node().activeSelf()) {
    node().SetActive(true);
    gameManager->sound().BgmUpdate();
  }
  DisplayUpdate();
}

void GameUITop::DisplayUpdate() {
  if (!IsBound() || !node().activeSelf()) return;
  energy->SetText(player().EnergyDisplay());
  energyTime->SetText(player().EnergyTimeDisplay());
  level->SetText(player().LevelDisplay());
  levelSlider->SetValue(player().LevelExpSlider());
  gold->SetText(player().GoldDisplay());
  gem->SetText(player().GemDisplay());
}

void GameUITop::DisplayFront() { node().Get<Canvas>().sortOrder = kBeforePopups; }

void GameUITop::DisplayBack() { node().Get<Canvas>().sortOrder = kBehindPopups; }

// Commas are taken out before parsing, so "1,234" gives 1234. Text that is not a number counts as
// 0.
std::int64_t GameUITop::GemsShown() const { return ParseInt64(ReplaceAll(gem->text(), ",", "")).value_or(0); }

void GameUITop::GemCountFake(int count) { gem->SetText(GroupThousands(GemsShown() + count)); }

// With 98 shown and 100 owned, two landings show 99 and 100, and a third changes nothing.
void GameUITop::GemLand() {
  // The energy's tick may have redrawn the bar while the gem was in the air.
  if (GemsShown() < player().GemGet()) GemCountFake(1);
}

}  // namespace tb
