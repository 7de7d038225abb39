/*
 * Describes the template fields of graphics and draws the wipe as one shape in its tinted colour.
 */
#include "engine/ui/graphic.hpp"

#include "engine/assets/schema.hpp"
#include "engine/ui/painter.hpp"

namespace tb {

void Graphic::Describe(Schema<Graphic>& schema) {
  schema.Field("color", &Graphic::color).Field("touch", &Graphic::takesTouches);
}

void Wipe::Describe(Schema<Wipe>& schema) { schema.Base<Graphic>().Field("_Blend", &Wipe::blend); }

void Wipe::Draw(Painter& painter) const {
  // At 1 the shutter is fully clear, so no item is added.
  if (blend < 1) painter.Add(WipeDraw{blend, Painter::ToVec4(color * tint())});
}

}  // namespace tb
