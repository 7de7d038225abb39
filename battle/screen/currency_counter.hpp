// The ruby or emerald count at the foot of the battle screen, and the label that floats up when it changes.
#pragma once

#include "engine/scene/node.hpp"
#include "engine/tween/tween.hpp"

namespace tb {

/// Holds the animation of a pooled label, so that the label's next use can stop it.
class FloatingText : public Component {
 public:
  Tween sequence;
};

class CurrencyCounter {
 public:
  void Bind(Node& counter);
  void Show(int amount);
  /// Bounces the icon and the count.
  void Pop();
  static void FloatLabel(Node& label, Vec3 from, int change, bool important);

  Vec3 iconPosition() const { return icon_->position(); }
  Vec3 countPosition() const { return count_->position(); }

 private:
  Handle<Node> icon_, count_;
};

}  // namespace tb
