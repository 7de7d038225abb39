/*
 * Fills a component registry with the interface's component types, each under a text name. It is
 * one flat run of Add calls, one for each type, and it keeps no state of its own.
 */
#include "engine/ui/components.hpp"

#include "engine/assets/schema.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/decoration.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/recycling_list.hpp"
#include "engine/ui/slider.hpp"

namespace tb {

// The strings are separate from the C++ names, so renaming a class leaves its key unchanged. The
// shared bases Control and Graphic have no entry.
void RegisterUiComponents(ComponentRegistry& registry) {
  registry.Add<Canvas>("Canvas");
  registry.Add<CanvasGroup>("CanvasGroup");
  registry.Add<Clip>("Clip");
  registry.Add<SafeArea>("SafeArea");
  registry.Add<Image>("Image");
  registry.Add<CutOut>("CutOut");
  registry.Add<Text>("Text");
  registry.Add<Wipe>("Wipe");
  registry.Add<Ornament>("Ornament");
  registry.Add<Sparkles>("Sparkles");
  registry.Add<Button>("Button");
  registry.Add<Toggle>("Toggle");
  registry.Add<Slider>("Slider");
  registry.Add<InputField>("InputField");
  registry.Add<ScrollView>("ScrollView");
  registry.Add<RecyclingList>("RecyclingList");
  registry.Add<Row>("Row");
  registry.Add<Column>("Column");
  registry.Add<Grid>("Grid");
  registry.Add<IgnoreLayout>("IgnoreLayout");
  registry.Add<FitText>("FitText");
}

}  // namespace tb
