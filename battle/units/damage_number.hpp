// The number that pops out of an enemy at every hit.
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace tb {

class Text;

class DamageNumber : public Component {
 public:
  static void Describe(Schema<DamageNumber>& schema);

  void Write(float damage, bool isCritical, Color color);
  /// Grows out of that screen point and shrinks back into it. `turn` is its place in a volley of hits, from
  /// 0.
  Tween Pop(Vec3 point, int turn);

 private:
  Handle<Text> text_;
  /// Where the numbers of a volley stand around the point, one after another.
  std::vector<Vec3> spots_{Vec3(0)};
};

}  // namespace tb
