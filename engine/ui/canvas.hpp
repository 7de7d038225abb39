// The surfaces that widgets stand on, and the components that affect a whole branch of one.
#pragma once

#include "engine/ui/widget.hpp"

namespace tb {

/// A screen canvas pins its node to the screen. One inside another only gives its branch an order of its own.
/// A world canvas stands where its node is and takes no touches.
class Canvas : public Widget {
 public:
  static void Describe(Schema<Canvas>& schema);

  bool isWorldSpace() const { return worldSpace_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Affect(Inherited& inherited) const override;

  /// Higher is in front; of two equals, the one made later.
  int sortOrder = 0;

 private:
  friend class Canvases;
  void PinToScreen();

  bool worldSpace_ = false;
  bool facesCamera_ = true;
  int serial_ = 0;
};

class CanvasGroup : public Widget {
 public:
  static void Describe(Schema<CanvasGroup>& schema);
  void Affect(Inherited& inherited) const override;

  float alpha = 1;
  /// When false, touches pass through the whole branch.
  bool blocksTouches = true;
};

/// Nothing at or below the node shows or takes a touch outside the node's rectangle.
class Clip : public Widget {
 public:
  void Affect(Inherited& inherited) const override;
};

/// Fits its node, the child of a full-screen one, to what notches and system bars leave free.
class SafeArea : public Component {
 public:
  void Awake() override;

 private:
  void Fit();
};

}  // namespace tb
