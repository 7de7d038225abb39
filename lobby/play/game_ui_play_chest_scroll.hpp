// The strip of wave chests: first those earned and not yet opened, then those still to be earned.
#pragma once

#include <string>
#include <vector>

#include "lobby/recycled_cells.hpp"
#include "player/wave_chest.hpp"

namespace tb {

class GameUIPlayChestScroll : public RecycledCells {
 public:
  void Init(GameUIPlay& screen);
  void DisplayUpdate() { StartTask(DisplayUpdateCoroutine()); }
  Task DisplayUpdateCoroutine();
  void ProvideData(Node& cell, int index) override;

  int GetAvailableChestCount() const { return static_cast<int>(Upcoming().size()); }
  /// Empty past the last one.
  std::string GetNextAvailableChestId(int index) const;

 private:
  Node& MakeCell() override;
  std::vector<WaveChest> Upcoming() const;

  Handle<GameUIPlay> gameUIPlay;
};

}  // namespace tb
