/*
 * Hands out the cell that was returned last, or a new one if none is waiting, and keeps returned
 * cells hidden under this node.
 */
#include "lobby/recycled_cells.hpp"

namespace tb {

Node& RecycledCells::GetObject(int) {
  if (pool.empty()) return MakeCell();
  Node& cell = *pool.back();
  pool.pop_back();
  cell.SetActive(true);
  return cell;
}

void RecycledCells::ReturnObject(Node& cell) {
  SendMessage(cell, "ScrollCellReturn");
  cell.SetActive(false);
  cell.SetParent(node());
  pool.emplace_back(cell);
}

}  // namespace tb
