/*
 * Sets up one player-data manager against fakes and restarts it on demand. The constructor points
 * the services at the fakes, creates a player because the loaders run as its tasks, and steps
 * frames until each table is in. Launch then swaps the player, sets the clock and signs in, while
 * the tables live on.
 */
#include "tests/player/player_fixture.hpp"

#include "engine/core/strings.hpp"
#include "engine/scene/scenes.hpp"

namespace tb {

PlayerTest::PlayerTest() {
  services_ = {
      .clock = &phone, .device = &phone, .backend = &server, .platformGames = &phone, .reminders = &phone};
  CreatePlayer();

  const auto load = [&](Task loader) {
    const TaskHandle task = player->StartTask(std::move(loader));
    while (task.isRunning()) RunFrames(1);
  };
  const auto succeeds = [](bool loaded) { EXPECT_TRUE(loaded); };
  load(heroes.InitCharacterManager(*player, succeeds));
  load(enemies.InitEnemyManager(succeeds));
  load(stages.InitStageManager(enemies, succeeds));
  load(tables.InitMissionData(succeeds));
  load(tables.InitStartChallengeData(succeeds));
}

// The flag is static and outlives the fixture, so it is left true for the next test.
PlayerTest::~PlayerTest() { GameCommon::IS_GAME_SERVER = true; }

void PlayerTest::CreatePlayer() {
  if (player) {
    player->node().Destroy();
    RunFrames(1);
  }
  Node& node = scene().AddChild("GameManager");
  engine().scenes().KeepAcrossScenes(node);
  player = node.Add<PlayerDataManager>();
  // The hero table outlives each player, so it has to be pointed at the new one.
  heroes.gameManager = player.get();
}

void PlayerTest::Launch(std::string_view record, DateTime time) {
  CreatePlayer();
  server.calls.clear();
  phone.SetClock(time);
  player->InitPlayerDataManager(*this);
  SignIn(record);
}

void PlayerTest::SignIn(std::string_view record) {
  session = std::make_shared<GameServerSession>(GameServerSession{.expireTime = phone.UtcNow() + 1h});
  PlayerDataSafe loaded;
  // Unreadable text throws RecordError out of here, and the text null throws from value(); a
  // refused record ends just this function.
  ASSERT_TRUE(loaded.SetPlayerData(PlayerDataFromJson(record).value()));
  player->Load(loaded);
  player->TimerInit(phone.UtcNow());
  player->EnergyRestoreInit();
  player->TimePassedUpdate();
}

void PlayerTest::SetWaves(int stage, int waves) {
  for (StageInfo& info : stages.stageInfos) {
    if (info.stage == stage) info.waveCount = waves;
  }
}

void PlayerTest::SetMissionGoals(int goal, int badges) {
  for (MissionData& row : tables.missionDatas) {
    row.goal = goal;
    row.amount1 = badges;
  }
}

void PlayerTest::SetChallenge(std::string_view lines) {
  std::string text = "id,goal,condition,amount_1,amount_2,reward_1,reward_2\n";
  for (std::string_view line : Words(lines)) text += std::string(line) + ",Badge,Gem\n";
  tables.startChallengeDatas.RebuildKeyed(TableRow::ReadAll("challenge", text));
}

}  // namespace tb
