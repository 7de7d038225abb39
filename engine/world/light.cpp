/*
 * Lets scene data set a light's colour.
 */
#include "engine/world/light.hpp"

#include "engine/assets/schema.hpp"

namespace tb {

void Light::Describe(Schema<Light>& schema) { schema.Field("color", &Light::color); }

}  // namespace tb
