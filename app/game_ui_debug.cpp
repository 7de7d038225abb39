/*
 * Lets a tester change the running battle and the player's data by hand, through buttons and
 * number fields that Describe() binds by name. Init() has to come first, since it sets the manager
 * through which everything else is reached. A cheat checks the tester flag, and one for the battle
 * also that a battle is shown, before it passes the change on to the battle screen, the world or
 * the player data. Typed numbers go through NumberIn(), and the select handlers list the numbers
 * that can be typed.
 */
#include "app/game_ui_debug.hpp"

#include <limits>

#include "app/game_manager.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "battle/world/camera_shake.hpp"
#include "battle/world/game_world.hpp"
#include "common/preference_keys.hpp"
#include "common/scene_names.hpp"
#include "common/tables/game_item_manager.hpp"
#include "engine/assets/schema.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/engine.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/input_field.hpp"
#include "lobby/popups/game_ui_popup.hpp"
#include "lobby/settings/game_ui_popup_settings.hpp"

namespace tb {
namespace {

constexpr int kRubyGift = 100;

// Both ends are included: with 1 and 40 as limits, "1" and "40" pass, while "0", "41" and text
// that is no number all give nullopt. Callers need only test the result.
std::optional<int> NumberIn(const InputField& input, int least, int most = std::numeric_limits<int>::max()) {
  const std::optional<int> number = ParseInt(input.text());
  return number && *number >= least && *number <= most ? number : std::nullopt;
}

/// What each number from 0 stands for, two to a line.
std::string Legend(int count, const std::function<std::string(int)>& nameOf) {
  std::string legend;
  for (int i = 0; i < count; ++i) {
    // Entry 0 opens the text, an odd one follows on the same line after four spaces, and an even
    // one from 2 on starts a new line: 0 and 1, then 2 and 3.
    legend += fmt::format("{}<color=#FFE36E>{}</color> {}",
                          i == 0  ? ""
                          : i % 2 ? "    "
                                  : "\n",
                          i, nameOf(i));
  }
  return legend;
}

}  // namespace

void GameUIDebug::Describe(Schema<GameUIDebug>& schema) {
  using Self = GameUIDebug;
  // The names are plain strings that the compiler does not compare with the members, so renaming a
  // member leaves its string as it was.
  schema.Field("inGameMenu", &Self::inGameMenu)
      .Field("outGameMenu", &Self::outGameMenu)
      .Field("inGameLog", &Self::inGameLog)
      .Field("outGameLog", &Self::outGameLog)
      .Field("missionIndexInput", &Self::missionIndexInput)
      .Field("missionProgressAddInput", &Self::missionProgressAddInput)
      .Field("heroIdInput", &Self::heroIdInput)
      .Field("heroStarInput", &Self::heroStarInput)
      .Field("itemIdInput", &Self::itemIdInput)
      .Field("waveInput", &Self::waveInput)
      .Handler("Hide", &Self::Hide)
      .Handler("StageClear", &Self::StageClear)
      .Handler("StageFail", &Self::StageFail)
      .Handler("RubyAdd", &Self::RubyAdd)
      .Handler("DebugRubyAddClick", &Self::DebugRubyAddClick)
      .Handler("HeroAddClick", &Self::HeroAddClick)
      .Handler("HeroInputOnSelect", &Self::HeroInputOnSelect)
      .Handler("ItemAddClick", &Self::ItemAddClick)
      .Handler("ItemInputOnSelect", &Self::ItemInputOnSelect)
      .Handler("WaveGoClick", &Self::WaveGoClick)
      .Handler("GoodsGemAdd", &Self::GoodsGemAdd)
      .Handler("GoodsGoldAdd", &Self::GoodsGoldAdd)
      .Handler("GoodsEnergyAdd", &Self::GoodsEnergyAdd)
      .Handler("TimeAddDay", &Self::TimeAddDay)
      .Handler("TimeAddHour", &Self::TimeAddHour)
      .Handler("TimeAddMinute", &Self::TimeAddMinute)
      .Handler("TimeAddSecond", &Self::TimeAddSecond)
      .Handler("MissionAdd", &Self::MissionAdd)
      .Handler("MissionOnSelect", &Self::MissionOnSelect)
      .Handler("testClick", &Self::testClick)
      .Handler("DeleteData", &Self::DeleteData)
      .Handler("ViewPressStart", &Self::ViewPressStart)
      .Handler("ViewPressEnd", &Self::ViewPressEnd);
}

void GameUIDebug::Init(GameManager& manager) {
  gameManager = &manager;
  canvasGroup = node().Get<CanvasGroup>();
  Hide();
}

PlayerDataManager& GameUIDebug::player() const { return gameManager->player(); }

bool GameUIDebug::IsTester() const { return player().IsObrin; }

bool GameUIDebug::IsInGame() const { return gameManager->IsBattleShown(); }

void GameUIDebug::Show() {
  if (!IsTester()) return;
  // ViewPressStart() sets the alpha to 0, and a screen hidden in that state would otherwise open
  // invisible.
  canvasGroup->alpha = 1;
  node().SetActive(true);
  inGameMenu->SetActive(IsInGame());
  outGameMenu->SetActive(!IsInGame());
  // The rest fills the lobby menu, with the mission and the progress that MissionAdd() last
  // accepted, or 0 and 1 at first.
  if (IsInGame()) return;
  missionIndexInput->SetText(std::to_string(missionIndex));
  missionProgressAddInput->SetText(std::to_string(missionProgressAdd));
  MissionOnSelect();
}

// ---- The battle

void GameUIDebug::BattleEnd(bool failed) {
  if (!IsTesterInGame()) return;
  // This screen, the pause node and the popups are put away before the battle ends, so that none
  // of them stays over what GameOver() brings up.
  Hide();
  gameManager->gameUICore->pause->SetActive(false);
  gameManager->gameUIPopup->Hide();
  gameManager->gameUICore->GameOver(failed);
}

void GameUIDebug::RubyAdd() {
  if (IsTesterInGame()) gameManager->gameUICore->RubyUpdate(kRubyGift, true, false);
}

void GameUIDebug::DebugRubyAddClick() {
  if (IsTester()) CameraShake::Invoke();
}

// The battle test comes first, so the world is not asked about its tiles while the lobby is shown.
bool GameUIDebug::CanPlace() const { return IsTesterInGame() && !gameManager->gameWorld->TileAllIsFull(); }

void GameUIDebug::HeroAddClick() {
  // Ids start at 0, so the highest is one less than the count: 20 heroes give 0 to 19. An empty
  // table gives -1 as the upper limit, which no input can meet.
  const auto id = NumberIn(*heroIdInput, 0, gameManager->characterManager().GetCharacterCount() - 1);
  const auto stars = NumberIn(*heroStarInput, 1, GameCommon::GAME_BATTLE_HERO_STACK_MAX);
  if (CanPlace() && id && stars) gameManager->gameUICore->DebugAddHero(*id, *stars);
}

void GameUIDebug::HeroInputOnSelect() {
  if (!IsTesterInGame()) return;
  inGameLog->SetText(Legend(gameManager->characterManager().GetCharacterCount(),
                            [](int id) { return GameCommon::GetString(fmt::format("hero.id{}.name", id)); }));
}

void GameUIDebug::ItemAddClick() {
  const auto id = NumberIn(*itemIdInput, 0, gameManager->itemManager().ItemListCount() - 1);
  if (CanPlace() && id) gameManager->gameUICore->DebugAddItem(*id);
}

void GameUIDebug::ItemInputOnSelect() {
  if (!IsTesterInGame()) return;
  GameItemManager& items = gameManager->itemManager();
  inGameLog->SetText(Legend(items.ItemListCount(), [&items](int id) {
    // An id without an item still gets its line, with an empty name, so that the numbers shown
    // remain the ids to type.
    const GameItem* item = items.GetById(id);
    return item ? item->GetName() : "";
  }));
}

void GameUIDebug::WaveGoClick() {
  // Waves are typed from 1, not from 0 as the ids are, and the stage's last wave is included.
  const auto wave = NumberIn(*waveInput, 1, player().StageWaveMax());
  if (IsTesterInGame() && wave) gameManager->gameUICore->DebugWaveGo(*wave);
}

// ---- The lobby

void GameUIDebug::GoodsAdd(const RewardsParam& gift) {
  if (IsTester()) player().GoodsGive(gift, true);
}

// Takes the step as a pointer to a member function, so that the four time buttons share one tester
// check and one log line.
void GameUIDebug::TimeAdd(void (PlayerDataManager::*add)()) {
  if (!IsTester()) return;
  (player().*add)();
  Log::Info("Add day local {}", ToPlainText(player().LocalTimeGet()));
}

void GameUIDebug::TimeAddDay() { TimeAdd(&PlayerDataManager::DebugAddDay); }

void GameUIDebug::TimeAddHour() { TimeAdd(&PlayerDataManager::DebugAddHour); }

void GameUIDebug::TimeAddMinute() { TimeAdd(&PlayerDataManager::DebugAddMinute); }

void GameUIDebug::TimeAddSecond() { TimeAdd(&PlayerDataManager::DebugAddSecond); }

void GameUIDebug::MissionAdd() {
  // The upper limit keeps the cast to Mission below within the enumeration.
  const auto kind = NumberIn(*missionIndexInput, 0, kEnumCount<Mission> - 1);
  const auto progress = NumberIn(*missionProgressAddInput, 0);
  // The two fields count only as a pair: if either is refused, the remembered values both stay as
  // they were.
  if (!IsTester() || !kind || !progress) return;
  missionIndex = *kind;
  missionProgressAdd = *progress;
  player().MissionProgressAdd(static_cast<Mission>(missionIndex), missionProgressAdd);
}

void GameUIDebug::MissionOnSelect() {
  if (!IsTester()) return;
  outGameLog->SetText(
      Legend(kEnumCount<Mission>, [](int kind) { return std::string(kEnumNames<Mission>[kind]); }));
}

void GameUIDebug::testClick() {
  if (!IsTester()) return;
  gameManager->services().platformGames->SignOut();
  // The remembered platform is cleared before the scene changes, so that the boot screen does not
  // find the old choice.
  LoginPlatformSet(kLoginNone);
  engine().scenes().Load(kLoadingScene);
}

void GameUIDebug::DeleteData() {
  if (!IsTester()) return;
  player().Delete();
  // A save that is still waiting would go with the manager.
  player().SaveServerFlush([this] {
    // The old manager has to give up Instance before "core" loads, or the new scene's manager
    // would take itself for a surplus one and go.
    gameManager->DestroyManager();
    // That scene's own manager takes over, finds no session, and goes on to the boot screen.
    engine().scenes().Load(kCoreScene);
  });
}

// ---- Looking through

void GameUIDebug::AlphaSet(float alpha) {
  canvasGroup->alpha = alpha;
  // The pause node has a canvas group of its own, which this screen's alpha does not reach.
  gameManager->gameUICore->pause->Get<CanvasGroup>().alpha = alpha;
}

void GameUIDebug::ViewPressStart() {
  // Only the alpha changes and the node stays active, so the button being held can still report
  // its release to ViewPressEnd().
  AlphaSet(0);
  gameManager->gameUIPopup->settings->ViewPressStart();
}

void GameUIDebug::ViewPressEnd() {
  AlphaSet(1);
  gameManager->gameUIPopup->settings->ViewPressEnd();
}

}  // namespace tb
