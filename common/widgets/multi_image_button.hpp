// Buttons made of several pictures, which take the colour of the button's state together.
#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/button.hpp"

namespace tb {

/// Stands beside a multi-image button and lists what it tints.
class MultiImageTargetGraphics : public Component {
 public:
  static void Describe(Schema<MultiImageTargetGraphics>& schema);

  std::vector<Handle<Graphic>> targetGraphics;
};

class MultiImageButton : public Button {
 public:
  static void Describe(Schema<MultiImageButton>& schema);

 protected:
  void DoStateTransition(ButtonState state, bool instant) override;
  /// Empty on a node without a MultiImageTargetGraphics.
  const std::vector<Handle<Graphic>>& graphics();
  void TintAll(Color tint, bool instant);

 private:
  Handle<MultiImageTargetGraphics> targetGraphics;
};

/// Shows a colour of its own in every state while it is grey.
class MultiImageButtonColor : public MultiImageButton {
 public:
  static void Describe(Schema<MultiImageButtonColor>& schema);

  bool isGray = false;
  Color grayColor{0.5f, 0.5f, 0.5f};

 protected:
  void DoStateTransition(ButtonState state, bool instant) override;
};

/// A button that can be greyed and still be tapped, like the card of a hero who is not owned yet.
class MultiImageButtonGray : public MultiImageButton {
 public:
  static void Describe(Schema<MultiImageButtonGray>& schema);

  /// Greys every graphic, or with a name only the graphic of that name.
  void SetGray(bool gray, std::string_view name = {});

  bool isGray = false;

 protected:
  void DoStateTransition(ButtonState state, bool instant) override;
};

}  // namespace tb
