/*
 * Switches between placeholder screens, so that opening one hides the others, and prepares a skill
 * card. The bottom bar's clicks look up the shell by its type in the loaded scenes and then let it
 * show itself.
 */
#include "lobby/screen_shells.hpp"

#include "battle/screen/game_ui_core.hpp"
#include "common/widgets/game_ui_property.hpp"
#include "engine/assets/schema.hpp"
#include "engine/engine.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "lobby/bars/game_ui_bottom.hpp"

namespace tb {

void LobbyShell::Show() {
  for (LobbyShell* shell : engine().scenes().active().GetAllBelow<LobbyShell>())
    shell->node().SetActive(shell == this);
  gameManager->ScreenShow(node());
}

template <class Shell>
void GameUIBottom::ShellOpen() {
  Shell* shell = engine().scenes().FindComponent<Shell>();
  // A tap on the screen that is already open does nothing, not even a sound.
  if (!shell || shell->node().activeSelf()) return;
  PlaySound(SoundEffect::Open);
  shell->Show();
}

void GameUIBottom::ResearchClick() { ShellOpen<GameUIResearch>(); }

void GameUIBottom::ContentsClick() { ShellOpen<GameUIContents>(); }

void GameUISelectSkill::Describe(Schema<GameUISelectSkill>& schema) {
  schema.Handler("Click", &GameUISelectSkill::Click);
}

void GameUISelectSkill::Init(GameUICore& core) {
  // The card starts hidden, and its widgets are found by path, so renaming a node in the template
  // breaks the lookup here.
  gameCore = core;
  node().SetActive(false);
  allyName = node().At<Text>("Mask/name");
  allyImage = node().At<Image>("Mask/Image_Character");
  allyLevel = node().At<Text>("Get/level");
  skillDesc = node().At<Text>("skill");
  property = node().At<GameUIProperty>("GameUIProperty");
}

}  // namespace tb
