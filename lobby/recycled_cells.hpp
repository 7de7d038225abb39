// Supplies a recycling list with copies of one template, and keeps those that are out of view.
#pragma once

#include <vector>

#include "engine/ui/recycling_list.hpp"
#include "lobby/lobby_component.hpp"

namespace tb {

class RecycledCells : public LobbyComponent, public CellSource {
 public:
  Node& GetObject(int index) override;
  void ReturnObject(Node& cell) override;

 protected:
  virtual Node& MakeCell() = 0;

 private:
  std::vector<Handle<Node>> pool;
};

}  // namespace tb
