// A scroll view over many cells of one size, of which only those in sight exist.
#pragma once

#include <map>
#include <string_view>

#include "engine/ui/scroll_view.hpp"

namespace tb {

/// Where a list gets its cells and their contents.
class CellSource {
 public:
  /// An active cell, new or used. The list moves it under its content.
  virtual Node& GetObject(int index) = 0;
  /// The cell has left the view and is the source's again.
  virtual void ReturnObject(Node& cell) = 0;
  virtual void ProvideData(Node& cell, int index) = 0;

 protected:
  ~CellSource() = default;
};

/// Calls the handler of that name on each of the node's components that describes one. False when none does.
bool SendMessage(Node& node, std::string_view handler, int argument = 0);

class RecyclingList : public ScrollView {
 public:
  static void Describe(Schema<RecyclingList>& schema);

  /// The source is a component too, and is let go when it is destroyed.
  template <class Source>
  void SetSource(Source& source) {
    source_ = &source;
    sourceOwner_ = source;
  }

  /// Brings the cells in line with `totalCount` and fills every one again.
  void RefreshCells();
  /// Until that cell is the first in view, or the list is at its end.
  void ScrollToCell(int index, float seconds = 0);
  /// Null while it is out of sight.
  Node* cell(int index) const;

  void Update() override;

  int totalCount = 0;
  float spacing = 0;
  /// Before the first cell and after the last.
  float padding = 0;

 private:
  void OnScrolled() override { Recycle(); }
  void Recycle();
  void FitContent();
  Node& TakeCell(int index);
  void Place(Node& cell, int index) const;
  float pitch() const { return cellLength_ + spacing; }

  CellSource* source_ = nullptr;
  Handle<Component> sourceOwner_;
  std::map<int, Handle<Node>> cells_;
  /// Measured on the first cell.
  float cellLength_ = 0;
};

}  // namespace tb
