// An engine with every table manager, on the shipped tables or on tables that a test writes.
#pragma once

#include <set>
#include <vector>

#include "common/tables/game_character_manager.hpp"
#include "common/tables/game_item_manager.hpp"
#include "common/tables/game_stage_manager.hpp"
#include "common/tables/lobby_tables.hpp"
#include "tests/support/engine_fixture.hpp"

namespace tb {

struct FakeRoster : HeroRoster {
  HeroLevelStatus HeroLevelStatusGet(const GameCharacter& hero) const override {
    return locked.contains(hero.id) ? HeroLevelStatus::Locked : HeroLevelStatus::Normal;
  }
  bool HeroSlotContains(int id) const override { return deck.contains(id); }

  std::set<int> locked, deck;
};

class TableFixture : public EngineFixture {
 protected:
  /// From now on the game's data has this text in place of the shipped table.
  void Replace(const std::string& file, std::string_view text) {
    if (engine().config().dataFolder != data_.path()) {
      data_.MirrorShippedData();
      Restart({.dataFolder = data_.path()});
    }
    data_.Write(kTablesFolder + file, text);
  }

  TaskHandle Start(Task task) {
    return scene().AddChild("loader").Add<Component>().StartTask(std::move(task));
  }

  /// Runs a loader, given with the arguments before its callback, and answers its one report.
  template <class Manager, class Loader, class... Args>
  bool Load(Manager& manager, Loader loader, const Args&... args) {
    std::vector<bool> reports;
    const TaskHandle load = Start((manager.*loader)(args..., [&](bool ok) { reports.push_back(ok); }));
    while (load.isRunning()) RunFrames(1);
    EXPECT_EQ(reports.size(), 1u);
    return reports == std::vector{true};
  }

  bool LoadHeroes() { return Load(heroes, &GameCharacterManager::InitCharacterManager, roster); }
  bool LoadEnemies() { return Load(enemies, &GameEnemyManager::InitEnemyManager); }
  bool LoadItems() { return Load(items, &GameItemManager::InitItemManager); }
  bool LoadStages() { return Load(stages, &GameStageManager::InitStageManager, enemies); }
  bool LoadAll() {
    bool ok = LoadHeroes() && LoadEnemies() && LoadItems() && LoadStages();
    for (auto loader :
         {&LobbyTables::InitChestLevel, &LobbyTables::InitMissionData, &LobbyTables::InitPassData,
          &LobbyTables::InitStartChallengeData, &LobbyTables::InitRouletteData}) {
      ok = ok && Load(lobby, loader);
    }
    return ok;
  }

  FakeRoster roster;
  GameCharacterManager heroes;
  GameEnemyManager enemies;
  GameItemManager items;
  GameStageManager stages;
  LobbyTables lobby;

 private:
  TempFolder data_;
};

}  // namespace tb
