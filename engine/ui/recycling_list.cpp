/*
 * Shows a long list with few nodes by borrowing cells from a source as they come into view and
 * handing them back as they leave. Each update, scroll or refresh ends up in `Recycle`, which fits
 * the content's length, returns cells out of sight and takes the ones now needed. The first cell
 * taken fixes the length that positions and index ranges are computed from. Nothing is recycled
 * until a source is set, nor once its owner is gone.
 */
#include "engine/ui/recycling_list.hpp"

#include <cmath>

#include "engine/assets/schema.hpp"
#include "engine/engine.hpp"

namespace tb {

bool SendMessage(Node& node, std::string_view handler, int argument) {
  bool received = false;
  // By index: a receiver may add components.
  for (std::size_t i = 0; i < node.components().size(); ++i) {
    Component& component = *node.components()[i];
    const ComponentType* type = Engine::Current().components().TypeOf(component);
    if (!type) continue;
    if (const auto found = type->handlers.find(handler); found != type->handlers.end()) {
      found->second(component, argument);
      received = true;
    }
  }
  return received;
}

void RecyclingList::Describe(Schema<RecyclingList>& schema) {
  schema.Base<ScrollView>()
      .Field("count", &RecyclingList::totalCount)
      .Field("spacing", &RecyclingList::spacing)
      .Field("padding", &RecyclingList::padding);
}

void RecyclingList::RefreshCells() {
  if (!sourceOwner_) return;
  for (const auto& [index, cell] : cells_) {
    // Cells past a reduced count are not filled; `Recycle` returns them right after.
    if (cell && index < totalCount) source_->ProvideData(*cell, index);
  }
  Recycle();
}

void RecyclingList::ScrollToCell(int index, float seconds) {
  // Measures the cell length and fits the content first, since the target depends on the pitch and
  // is clamped to the content's length.
  Recycle();
  ScrollTo(static_cast<float>(index) * pitch(), seconds);
}

Node* RecyclingList::cell(int index) const {
  const auto found = cells_.find(index);
  return found == cells_.end() ? nullptr : found->second.get();
}

void RecyclingList::Update() {
  ScrollView::Update();
  Recycle();
}

void RecyclingList::Recycle() {
  if (!sourceOwner_) return;
  // The range below needs a cell length, so cell 0 is taken even if it is out of view; in that
  // case it goes back to the source further down.
  if (cellLength_ == 0 && totalCount > 0) TakeCell(0);
  FitContent();

  const auto indexAt = [&](float distance) {
    return pitch() > 0 ? static_cast<int>(std::floor((distance - padding) / pitch())) : 0;
  };
  const int first = std::max(indexAt(offset()), 0);
  // With a pitch of 110, no padding, an offset of 250 and a view of 400, the range runs from
  // floor(250 / 110) = 2 to floor(650 / 110) = 5, both included. An empty list gives -1 here, so
  // nothing is in sight.
  const int last = std::min(indexAt(offset() + Along(viewport().size())), totalCount - 1);

  std::erase_if(cells_, [&](const auto& entry) {
    const auto& [index, cell] = entry;
    const bool inSight = index >= first && index <= last;
    // A cell destroyed elsewhere is only forgotten; there is no node left to return.
    if (cell && !inSight) source_->ReturnObject(*cell);
    return !cell || !inSight;
  });
  bool tookAny = false;
  for (int index = first; index <= last; ++index) {
    if (cells_.contains(index)) continue;
    TakeCell(index);
    tookAny = true;
  }
  if (!tookAny) return;
  // The map runs in index order and each cell is moved to the last place in turn, which leaves the
  // cells sorted by index behind any other children.
  for (const auto& [index, cell] : cells_) cell->SetSiblingIndex(content->childCount() - 1);
}

void RecyclingList::FitContent() {
  Vec2 size = content->size();
  // The last cell has no spacing after it: 5 cells at a pitch of 110 with a spacing of 10 and a
  // padding of 20 need 550 - 10 + 40 = 580.
  size[ToInt(axis)] = totalCount > 0 ? static_cast<float>(totalCount) * pitch() - spacing + 2 * padding : 0;
  if (size != content->size()) content->SetSize(size);
}

Node& RecyclingList::TakeCell(int index) {
  Node& cell = source_->GetObject(index);
  cell.SetParent(*content);
  cells_[index] = cell;
  if (cellLength_ == 0) {
    // Measured with the cell's scale, and only once; later cells are placed as if they had the
    // same length.
    cellLength_ = Along(cell.size() * Vec2(cell.localScale()));
    if (cellLength_ <= 0) throw SceneError("the list's cell " + cell.path() + " has no size");
  }
  Place(cell, index);
  source_->ProvideData(cell, index);
  return cell;
}

void RecyclingList::Place(Node& cell, int index) const {
  // Anchored to the content's start, a cell stays where it is when the list grows.
  const bool vertical = axis == Axis::Vertical;
  const int along = ToInt(axis);
  Vec2 min = cell.anchorMin(), max = cell.anchorMax(), position = cell.anchoredPosition();
  min[along] = max[along] = vertical ? 1 : 0;
  const float start = padding + static_cast<float>(index) * pitch();
  // The near edge plus the pivot's share of the length. Downward, a start of 110 and a length of
  // 100 put the bottom edge at -210, and a pivot of 0.5 the position at -160.
  position[along] = (vertical ? -start - cellLength_ : start) + cell.pivot()[along] * cellLength_;
  cell.SetAnchors(min, max);
  cell.SetAnchoredPosition(position);
}

}  // namespace tb
