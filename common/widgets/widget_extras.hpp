// Components that a template may use and that no code of the game calls.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/path.hpp"
#include "engine/ui/text.hpp"

namespace tb {

/// Carries its node round and round a path, in game time.
class PathFollow : public Component {
 public:
  static void Describe(Schema<PathFollow>& schema);
  void Update() override;

  Handle<BezierPath> path;
  float speed = 5;
  float distanceTravelled = 0;
};

/// A cell of a recycling list that shows its own number, counted from 1.
class ScrollIndexCallbackPass : public Component {
 public:
  static void Describe(Schema<ScrollIndexCallbackPass>& schema);
  void ScrollCellIndex(int index);

  Handle<Text> text;
};

}  // namespace tb
