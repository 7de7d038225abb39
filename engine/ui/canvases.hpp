// The live canvases, and the one walk over their widgets that drawing and touches share.
#pragma once

#include <functional>
#include <vector>

#include "engine/engine.hpp"
#include "engine/ui/canvas.hpp"

namespace tb {

class Canvases : public System {
 public:
  using Visitor = std::function<void(const Widget&, const Inherited&)>;

  /// What the widgets at and above the node do to it.
  static Inherited InheritedAt(const Node& node);
  /// Visits the canvas's live widgets from back to front, leaving out the canvases inside it.
  static void Walk(const Canvas& canvas, const Visitor& visit);

  void Add(Canvas& canvas);
  void Remove(const Canvas& canvas);
  void Number(Canvas& canvas) { canvas.serial_ = ++made_; }

  /// Back to front.
  std::vector<const Canvas*> OnScreen() const;
  std::vector<const Canvas*> InWorld() const;

 private:
  std::vector<const Canvas*> Sorted(bool worldSpace, Vec3 viewDirection) const;

  std::vector<Handle<Canvas>> live_;
  int made_ = 0;
};

}  // namespace tb
