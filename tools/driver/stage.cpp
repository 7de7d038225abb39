/*
 * Shows single templates in the active scene and lets commands change what is seen there.
 * ShowOnStage clears the scene, puts the template in and then adds a canvas or a camera where one
 * is lacking; the "show" command calls it and can be repeated. The commands first check that the
 * driver was started with a scene, and after their change they step the driver once, so that the
 * answer comes after a frame with the change in it.
 */
#include "tools/driver/stage.hpp"

#include <fmt/core.h>

#include "engine/assets/localization.hpp"
#include "engine/assets/templates.hpp"
#include "engine/engine.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/canvas.hpp"
#include "tools/driver/commands.hpp"

namespace tb::driver {
namespace {

constexpr Vec3 kCameraAngles{-50, 0, 0};
constexpr Color kBackdrop{0.36f, 0.45f, 0.55f};

// One widget without a canvas above it is enough; a template without widgets needs none.
bool NeedsCanvas(const Node& shown) {
  for (const Widget* widget : shown.GetAllBelow<Widget>()) {
    if (!widget->node().TryGetAbove<Canvas>()) return true;
  }
  return false;
}

void AddCamera(Node& stage) {
  Node& node = stage.AddChild("Camera");
  node.tag = "MainCamera";
  node.SetLocalRotation(FromEuler(kCameraAngles));
  node.Add<Camera>().background = kBackdrop;
}

/// These commands reach into the scene, which no player can.
void RequireStage(const Driver& driver) {
  if (!driver.options().scene) throw Failure("this command needs a stage: start the driver with --scene");
}

Json ShowCommand(Driver& driver, Arguments& arguments) {
  RequireStage(driver);
  ShowOnStage(arguments.Word("a template"));
  driver.Step();
  return {};
}

// The flag is a template parameter so that "activate" and "deactivate" share one body, yet each is
// a plain function that fits the command table.
template <bool active>
Json ActivateCommand(Driver& driver, Arguments& arguments) {
  RequireStage(driver);
  const std::string_view path = arguments.Rest("the end of a node path");
  // The nodes are gathered first and switched afterwards, so the walk does not meet changes of its
  // own making.
  std::vector<Handle<Node>> found;
  driver.engine().scenes().active().Visit([&](Node& node) {
    // The slash makes the match start at a whole name: "Button" finds "Kit/Button" but not
    // "Kit/BigButton".
    if (node.path().ends_with(fmt::format("/{}", path))) found.emplace_back(node);
  });
  if (found.empty()) throw Failure(fmt::format("there is no node {}", path));
  for (const Handle<Node>& node : found) node->SetActive(active);
  driver.Step();
  // Counts all the nodes that matched, including those already in the wanted state.
  return found.size();
}

Json LanguageCommand(Driver& driver, Arguments& arguments) {
  RequireStage(driver);
  const int language = arguments.Count("a language's index");
  if (language >= std::ssize(Localization::kCodes)) throw Failure("there is no such language");
  driver.engine().localization().SetLanguage(language);
  driver.Step();
  return {};
}

}  // namespace

void ShowOnStage(std::string_view templatePath) {
  Node& stage = Engine::Current().scenes().active();
  for (Node& previous : stage.children()) {
    previous.SetActive(false);
    previous.Destroy();
  }
  // With an empty path the stage is only cleared, and still gets a camera below if there is none.
  if (!templatePath.empty()) {
    Node& shown = Instantiate(templatePath, stage);
    // Asked once the template hangs under the stage, so a canvas above it would count too.
    if (NeedsCanvas(shown)) {
      Node& canvas = stage.AddChild("Canvas");
      canvas.Add<Canvas>();
      shown.SetParent(canvas);
    }
    shown.SetActive(true);
  }
  // Comes after the template is in place, so that a main camera it brought along is used instead
  // of a second one.
  if (!Camera::Main()) AddCamera(stage);
}

void AddStageCommands(Driver& driver) {
  driver.commands.insert({{"show", ShowCommand},
                          {"activate", ActivateCommand<true>},
                          {"deactivate", ActivateCommand<false>},
                          {"language", LanguageCommand}});
}

}  // namespace tb::driver
