/*
 * Moves a node along a looping path each frame, and writes a list cell's number when its handler
 * is called.
 */
#include "common/widgets/widget_extras.hpp"

#include "engine/assets/schema.hpp"
#include "engine/time.hpp"

namespace tb {

void PathFollow::Describe(Schema<PathFollow>& schema) {
  schema.Field("path", &PathFollow::path)
      .Field("speed", &PathFollow::speed)
      .Field("distanceTravelled", &PathFollow::distanceTravelled);
}

void PathFollow::Update() {
  if (!path) return;
  // At speed 5, a frame of 0.02 s adds 0.1. The sum keeps growing past the path's length, and
  // PathEnd::Loop wraps it at each lookup.
  distanceTravelled += speed * Time::delta();
  node().SetPosition(path->PointAtDistance(distanceTravelled, PathEnd::Loop));
  node().SetRotation(path->RotationAtDistance(distanceTravelled, PathEnd::Loop));
}

void ScrollIndexCallbackPass::Describe(Schema<ScrollIndexCallbackPass>& schema) {
  schema.Field("text", &ScrollIndexCallbackPass::text)
      .Handler("ScrollCellIndex", &ScrollIndexCallbackPass::ScrollCellIndex);
}

void ScrollIndexCallbackPass::ScrollCellIndex(int index) {
  if (text) text->SetText(std::to_string(index + 1));
}

}  // namespace tb
