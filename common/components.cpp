/*
 * Pairs component types with the text names a registry knows them by, all in one function that
 * works on the registry its caller passes in.
 */
#include "common/components.hpp"

#include "common/sound_manager.hpp"
#include "common/utility/sample_scripts.hpp"
#include "common/widgets/game_ui_property.hpp"
#include "common/widgets/game_ui_rewards.hpp"
#include "common/widgets/loading_rotate_always.hpp"
#include "common/widgets/multi_image_button.hpp"
#include "common/widgets/widget_extras.hpp"
#include "engine/assets/schema.hpp"

namespace tb {

// Type and text are given separately, so renaming a class leaves its registered name unchanged. A
// new shared component needs its own line here with both.
void RegisterCommonComponents(ComponentRegistry& registry) {
  registry.Add<SoundManager>("SoundManager");
  registry.Add<GameUIProperty>("GameUIProperty");
  registry.Add<GameUIRewards>("GameUIRewards");
  registry.Add<MultiImageTargetGraphics>("MultiImageTargetGraphics");
  registry.Add<MultiImageButton>("MultiImageButton");
  registry.Add<MultiImageButtonColor>("MultiImageButtonColor");
  registry.Add<MultiImageButtonGray>("MultiImageButtonGray");
  registry.Add<LoadingRotateAlways>("LoadingRotateAlways");
  registry.Add<PathFollow>("PathFollow");
  registry.Add<ScrollIndexCallbackPass>("ScrollIndexCallbackPass");
  registry.Add<OptimizedScrollRect>("OptimizedScrollRect");
  // These last three are added unconditionally, whatever GameCommon::PUBLISH_TYPE says.
  registry.Add<TestLoadingScene>("TestLoadingScene");
  registry.Add<TestTemp>("TestTemp");
  registry.Add<TestUIScript>("TestUIScript");
}

}  // namespace tb
