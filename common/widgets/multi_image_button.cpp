/*
 * Tints several graphics as one button. State changes arrive in DoStateTransition, and TintAll
 * passes the colour to each graphic listed by the neighbouring component. The two grey variants
 * differ in how they override this: one lays its grey over the state's tint, the other ignores
 * state changes while grey.
 */
#include "common/widgets/multi_image_button.hpp"

#include "engine/assets/schema.hpp"
#include "engine/core/log.hpp"

namespace tb {
namespace {

constexpr Color kSilhouette{0, 0, 0, 0.5f};
constexpr Color kDimmed{0.4f, 0.4f, 0.4f, 1};

}  // namespace

void MultiImageTargetGraphics::Describe(Schema<MultiImageTargetGraphics>& schema) {
  schema.Field("targetGraphics", &MultiImageTargetGraphics::targetGraphics);
}

void MultiImageButton::Describe(Schema<MultiImageButton>& schema) { schema.Base<Button>(); }

const std::vector<Handle<Graphic>>& MultiImageButton::graphics() {
  static const std::vector<Handle<Graphic>> kNone;
  // Looked up at first use and kept; while none is found, each call looks again.
  if (!targetGraphics) targetGraphics = node().TryGet<MultiImageTargetGraphics>();
  return targetGraphics ? targetGraphics->targetGraphics : kNone;
}

void MultiImageButton::TintAll(Color tint, bool instant) {
  for (const auto& graphic : graphics()) {
    if (graphic) graphic->CrossFadeTint(tint, instant ? 0 : colors.fadeDuration);
  }
}

void MultiImageButton::DoStateTransition(ButtonState state, bool instant) {
  TintAll(colors.Of(state), instant);
}

void MultiImageButtonColor::Describe(Schema<MultiImageButtonColor>& schema) {
  schema.Base<MultiImageButton>()
      .Field("isGray", &MultiImageButtonColor::isGray)
      .Field("grayColor", &MultiImageButtonColor::grayColor);
}

void MultiImageButtonColor::DoStateTransition(ButtonState state, bool instant) {
  MultiImageButton::DoStateTransition(state, instant);
  if (!isGray) return;
  Log::Info("isGray");
  TintAll(grayColor, instant);
}

void MultiImageButtonGray::Describe(Schema<MultiImageButtonGray>& schema) {
  schema.Base<MultiImageButton>().Field("isGray", &MultiImageButtonGray::isGray);
}

void MultiImageButtonGray::DoStateTransition(ButtonState state, bool instant) {
  // Passing the state on would replace the grey set by SetGray with the state's colour.
  if (!isGray) MultiImageButton::DoStateTransition(state, instant);
}

void MultiImageButtonGray::SetGray(bool gray, std::string_view name) {
  // With nothing to tint, isGray keeps its old value too.
  if (graphics().empty()) return;
  isGray = gray;
  // Ungreying whitens every graphic, even when a name is given.
  if (!gray || name.empty()) {
    TintAll(gray ? kSilhouette : kWhite, true);
    return;
  }
  for (const auto& graphic : graphics()) {
    if (graphic && graphic->node().name == name) graphic->CrossFadeTint(kDimmed, 0);
  }
}

}  // namespace tb
