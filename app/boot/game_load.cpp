// What the boot screen does with the login reply: it checks it, then loads the tables and the player's
// record.
#include "app/boot/game_ui_loading.hpp"
#include "app/boot/table_checks.hpp"
#include "app/game_manager.hpp"
#include "battle/abilities/game_ability_manager.hpp"
#include "common/game_common.hpp"
#include "common/preference_keys.hpp"
#include "common/tables/game_character_manager.hpp"
#include "common/tables/game_enemy_manager.hpp"
#include "common/tables/game_item_manager.hpp"
#include "common/tables/game_stage_manager.hpp"
#include "engine/core/log.hpp"
#include "player/player_data_json.hpp"
#include "player/player_data_manager.hpp"

namespace tb {
namespace {

/// Empty when the text is JSON null.
std::optional<PlayerData> RecordRead(const std::string& text) {
  // The login reply leaves this text empty when the record is missing or "{}", and a default
  // record then stands for a new player. The text "null" goes on to the parser and comes back as
  // no value.
  if (text.empty()) {
    Log::Info("playerDataObject null");
    return PlayerData();
  }
  Log::Info("{}", text);
  return PlayerDataFromJson(text);
}

using TableCheck = void (*)(GameManager&);

// Turns the exception of a check into a result, so that a bad table is handled like one that did
// not load. Only TableError is caught; anything else passes through.
bool Passes(TableCheck check, GameManager& game) {
  try {
    check(game);
    return true;
  } catch (const TableError& error) {
    Log::Error("{}", error.what());
    return false;
  }
}

}  // namespace

// The first test that fails ends the start-up, before any table is loaded. A reply without
// updateNeeded gives error 1010, one where it is true gives the update message, and only one where
// it is false goes on.
Task GameUILoading::ReplyHandle(LoginReply reply) {
  if (!reply.updateNeeded) co_return LoadErrorShow(LoginCode::UpdateNeeded);
  if (*reply.updateNeeded) co_return UpdateNeededShow();
  if (!reply.obrin) co_return LoadErrorShow(LoginCode::Obrin);
  gameManager->playerDataManager->IsObrin = *reply.obrin || IsEditor(services().device->facts().platform);
  if (!reply.utcTime) co_return LoadErrorShow(LoginCode::UtcTime);

  bool failed = false;
  co_await TablesLoad(failed);
  // The record is loaded only when no table has failed, so one bad table is enough to keep the
  // boot screen up with its message.
  if (!failed) RecordLoad(reply.playerData, *reply.utcTime);
}

void GameUILoading::UpdateNeededShow() {
  // Kept by the popup and run when the popup is closed, not now.
  const auto update = [this] {
    if (!PlayerIsGuest()) services().platformGames->SignOut();
    gameManager->RevealInAppUpdate(*this, true);
  };
  LoginPlatformShow();
  MessagePopupShow(GameCommon::GetString("version.updateNeeded.title"),
                   GameCommon::GetString("version.updateNeeded.message"),
                   GameCommon::GetString("version.updateNeeded.button"), update, true);
}

/// A table that fails is reported at once, and the others are still tried.
Task GameUILoading::TablesLoad(bool& failed) {
  // The returned callback holds a reference to `failed`, which lives in the frame of ReplyHandle.
  // That frame waits for TablesLoad, so the reference stays valid. Each failure writes to the same
  // popup, so after several of them the last code stays on the screen.
  const auto report = [&](LoginCode code, TableCheck check) -> TableCallback {
    return [this, &failed, code, check](bool loaded) {
      if (loaded && Passes(check, *gameManager)) return;
      failed = true;
      LoadErrorShow(code);
    };
  };

  using enum LoginCode;
  namespace check = table_checks;
  GameManager& game = *gameManager;
  Task loaders[] = {
      game.gameCharacterManager->InitCharacterManager(*game.playerDataManager,
                                                      report(HeroTable, check::Heroes)),
      game.gameEnemyManager->InitEnemyManager(report(EnemyTable, check::Enemies)),
      game.gameItemManager->InitItemManager(report(ItemTable, check::Items)),
      game.gameAbilityManager->InitAbilityManager(report(AbilityTable, check::Abilities)),
      game.InitChestLevel(report(ChestLevelTable, check::ChestLevels)),
      game.InitMissionData(report(MissionTable, check::Missions)),
      game.InitPassData(report(PassTable, check::Pass)),
      game.InitStartChallengeData(report(StartChallengeTable, check::StartChallenges)),
      game.gameStageManager->InitStageManager(*game.gameEnemyManager, report(StageTables, check::Stages)),
      game.InitRouletteData(report(RouletteTable, check::Roulette)),
  };
  for (Task& loader : loaders) co_await std::move(loader);
}

/// A record that cannot be used stops the start-up, so that no save replaces it on the server.
void GameUILoading::RecordLoad(const std::string& recordText, DateTime serverTime) {
  std::optional<PlayerData> stored;
  Log::Info("playerData start--------------");
  try {
    stored = RecordRead(recordText);
  } catch (const RecordError& error) {
    Log::Error("The stored record cannot be read: {}", error.what());
    return LoadErrorShow(LoginCode::RecordRejected);
  }
  Log::Info("playerData end-------------");
  if (!stored) return LoadErrorShow(LoginCode::NoRecord);

  // A second gate after the parsing: a text can be well formed and its values still be refused,
  // with the same code 1150.
  PlayerDataSafe record;
  if (!record.SetPlayerData(*stored)) return LoadErrorShow(LoginCode::RecordRejected);

  PlayerDataManager& player = *gameManager->playerDataManager;
  // The record goes in before the timer is set and before PlayerDataLoadComplete, which lets
  // "core" take over.
  player.Load(std::move(record));
  player.TimerInit(serverTime);
  PlayerDataLoadComplete();
  Log::Info("PlayerDataLoadComplete {}", ToJson(player.playerData));
}

void GameUILoading::LoadErrorShow(LoginCode code) {
  ErrorShow(GameCommon::GetString("error"),
            GameCommon::GetString("error.serverLoad", {std::to_string(static_cast<int>(code))}));
}

}  // namespace tb
