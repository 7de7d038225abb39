// What the game needs of a design table beyond cells that read: the rows and templates that it will ask for,
// and numbers that its formulas and its waves can work with. The boot screen checks each table once it is
// loaded, so that a bad one stops the start-up rather than a battle.
#pragma once

namespace tb {

class GameManager;

/// Each throws TableError, naming the file and the row.
namespace table_checks {

void Heroes(GameManager& game);
void Enemies(GameManager& game);
void Items(GameManager& game);
void Abilities(GameManager& game);
void ChestLevels(GameManager& game);
void Missions(GameManager& game);
void Pass(GameManager& game);
void StartChallenges(GameManager& game);
void Stages(GameManager& game);
void Roulette(GameManager& game);

}  // namespace table_checks
}  // namespace tb
