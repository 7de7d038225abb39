// Keeps a piece of decoration moving for ever, in game time: a portal turns, a crystal bobs, a flag sways.
#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace tb {

/// Takes the node's transform at its start as the rest pose, and writes only the parts that it moves.
class Motion : public Component {
 public:
  static void Describe(Schema<Motion>& schema);

  void Start() override;
  void Update() override;

  /// Degrees a second about the node's own axes.
  Vec3 spin{0};
  // Each of these swings to either side of the rest pose once in a `period`.
  Vec3 bob{0};
  Vec3 sway{0};   ///< Degrees.
  Vec3 pulse{0};  ///< A fraction of the scale.
  float period = 1;
  /// Where in the period it starts, from 0 to 1.
  float phase = 0;

 private:
  Vec3 restPosition_{0};
  Quat restRotation_ = kNoRotation;
  Vec3 restScale_{1};
  Vec3 turned_{0};
};

}  // namespace tb
