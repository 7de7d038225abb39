// A bare stage on which one template is looked at by itself, away from the game.
#pragma once

#include <string_view>

namespace tb::driver {

/// Replaces what stands on the stage, and lends the template a canvas or a camera if it needs one.
void ShowOnStage(std::string_view templatePath);

}  // namespace tb::driver
