// The sun or the moon. It shines along its node's forward; the first live one lights the whole world.
//
//   <Light color="0.84 0.83 0.78"/>   on a node turned by about "50 -155 0"
#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace tb {

class Light : public Component {
 public:
  /// Under this light, models show the colours they were given.
  static constexpr Color kDaylight{0.84f, 0.83f, 0.78f};

  static void Describe(Schema<Light>& schema);

  Color color = kDaylight;
};

}  // namespace tb
