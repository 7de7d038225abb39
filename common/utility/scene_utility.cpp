/*
 * Gathers helpers that act on scene nodes: copying and swapping placement, scrolling to a target,
 * ordering and removing children, wiring pointer events and reading colours. Most are independent
 * and keep no state here; nodes and components hold the results. The event helpers all end in the
 * trigger list of one EventTrigger per node, and the colour helpers end in the two-argument
 * GetColor.
 */
#include "common/utility/scene_utility.hpp"

#include <algorithm>
#include <map>

#include "engine/engine.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/world/model.hpp"
#include "engine/world/particle_system.hpp"

namespace tb {
namespace {

// Takes a copy of the list, so that callers can move or reorder the children without disturbing
// their own loop.
std::vector<Node*> ChildrenOf(const Node& parent) {
  std::vector<Node*> children;
  for (Node& child : parent.children()) children.push_back(&child);
  return children;
}

}  // namespace

void SceneUtility::SetDrawn(Node& node, bool drawn) {
  if (Model* model = node.TryGet<Model>()) model->SetEnabled(drawn);
  if (Graphic* graphic = node.TryGet<Graphic>()) graphic->SetEnabled(drawn);
}

TemplateRef SceneUtility::LoadPrefab(const std::string& path) {
  Templates& templates = Engine::Current().templates();
  if (!templates.Exists(path)) return {};
  templates.Read(path);
  return {path};
}

void SceneUtility::RecursivePlay(Object effect) {
  for (ParticleSystem* system : effect.node.GetAllBelow<ParticleSystem>()) system->Play();
}

void SceneUtility::RecursiveStop(Object effect) {
  for (ParticleSystem* system : effect.node.GetAllBelow<ParticleSystem>()) system->Stop();
}

void SceneUtility::BtnEnable(Button* button, bool condition) {
  if (button) button->SetInteractable(condition);
}

// Position and rotation are taken in the world, but the scale is local, so under differently
// scaled parents the two nodes can still differ in apparent size. Passing pointers instead of
// references picks the other overload, which copies less.
void SceneUtility::CopyTransform(const Node& from, Node& to) {
  to.SetLocalScale(from.localScale());
  to.SetPivot(from.pivot());
  to.SetSize(from.size());
  to.SetPosition(from.position());
  to.SetRotation(from.rotation());
}

void SceneUtility::CopyTransform(const Node* from, Node* to) {
  if (!from || !to) return;
  to->SetLocalPosition(from->localPosition());
  to->SetLocalRotation(from->localRotation());
}

// Uses the pointer overload, so the nodes trade local position and rotation but keep their own
// scale, size and pivot. The first copy saves the placement of `a` before it is overwritten.
void SceneUtility::SwapTransfom(Node& a, Node& b) {
  Node held("held");
  CopyTransform(&a, &held);
  CopyTransform(&b, &a);
  CopyTransform(&held, &b);
}

// Adds up local positions from the target to just below the ancestor, ignoring rotation and scale
// on the way. If the ancestor is not above the target, the sum runs up to the top of the tree.
Vec3 SceneUtility::LocalPositionWithinAncestor(const Node& ancestor, const Node& target) {
  Vec3 sum(0);
  for (const Node* node = &target; node && node != &ancestor; node = node->parent())
    sum += node->localPosition();
  return sum;
}

void SceneUtility::SnapScrollrectToTarget(ScrollView& scrollView, const Node& target) {
  constexpr float kRoomAbove = 100;
  Node& content = *scrollView.content;
  // Positions and sizes are read below, so the layout has to be brought up to date first.
  Layout::Rebuild(scrollView.node());
  const float depth = -LocalPositionWithinAncestor(content, target).y, half = target.size().y / 2;
  // Take a target 50 high at y = -600 in a viewport of 400. From offset 0 the content moves to 625
  // - 400 = 225, and from 900 back to 600 - 25 - 100 = 475; anything between stays put. Half the
  // height is counted to each side, which presumes a pivot in the middle.
  const float showingTop = std::min(content.anchoredPosition().y, depth - half - kRoomAbove);
  content.SetAnchoredPosition(
      {content.anchoredPosition().x, std::max(showingTop, depth + half - scrollView.viewport().size().y)});
}

void SceneUtility::SnapScrollrectToTarget(const Node& target) {
  if (ScrollView* scrollView = target.TryGetAbove<ScrollView>()) SnapScrollrectToTarget(*scrollView, target);
}

void SceneUtility::RemoveAllChildren(Object object) {
  for (Node* child : ChildrenOf(object.node)) {
    child->Destroy();
    // Moving the child to the root is what takes it out of the parent's list before this returns.
    child->SetParent(Engine::Current().scenes().root());
  }
}

void SceneUtility::SortChild(Node& parent, const CompareAction& compare) {
  std::vector<Node*> children = ChildrenOf(parent);
  std::ranges::stable_sort(children, [&](const Node* a, const Node* b) { return compare(*a, *b) < 0; });
  // Indices are given out in rising order, so no later move shifts a child already placed.
  // Children that compare equal keep their order.
  for (int i = 0; i < std::ssize(children); ++i) children[i]->SetSiblingIndex(i);
}

bool SceneUtility::InCamera(Object object, const Camera* camera) {
  if (!camera) camera = Camera::Main();
  const Vec3 place = object.node.position();
  // Tests the node's position alone, not its extent. A point behind the camera can also project
  // onto the screen, hence the test for negative z, the side the camera faces. With no main camera
  // the answer is false.
  return camera && camera->node().ToLocal(place).z < 0 &&
         Rect{Vec2(0), Screen::size()}.Contains(Vec2(camera->WorldToScreenPoint(place)));
}

void SceneUtility::AddEventWithArgs(Object control, TriggerType type, TouchCall action) {
  GetOrCreateComponent<EventTrigger>(control).triggers.push_back({type, std::move(action)});
}

void SceneUtility::AddEvent(Object control, TriggerType type, Call action) {
  AddEventWithArgs(control, type, [action = std::move(action)](const Touch&) { action(); });
}

void SceneUtility::ClearEvents(Object control) {
  // Drops the actions of every trigger type, whoever added them.
  if (EventTrigger* trigger = control.node.TryGet<EventTrigger>()) trigger->triggers.clear();
}

bool SceneUtility::GetColor(std::string_view hexText, Color& color) {
  static const std::map<std::string_view, std::string_view> kNamed{
      {"aqua", "#00FFFF"},    {"black", "#000000"},  {"blue", "#0000FF"},  {"cyan", "#00FFFF"},
      {"fuchsia", "#FF00FF"}, {"gray", "#808080"},   {"green", "#008000"}, {"lime", "#00FF00"},
      {"magenta", "#FF00FF"}, {"maroon", "#800000"}, {"navy", "#000080"},  {"olive", "#808000"},
      {"orange", "#FFA500"},  {"purple", "#800080"}, {"red", "#FF0000"},   {"silver", "#C0C0C0"},
      {"teal", "#008080"},    {"white", "#FFFFFF"},  {"yellow", "#FFFF00"}};
  if (kNamed.contains(hexText)) hexText = kNamed.at(hexText);
  if (!hexText.starts_with('#')) return false;
  // In the short forms each digit stands for two.
  std::string digits;
  // The length counts the '#', so up to 5 means three or four digits: "#f80" becomes "ff8800".
  for (const char digit : hexText.substr(1)) digits.append(hexText.size() <= 5 ? 2 : 1, digit);
  const std::optional<Color> read = Color::FromHex(digits);
  // Text that cannot be read leaves the caller's colour unchanged, which is how the one-argument
  // form returns clear.
  color = read.value_or(color);
  return read.has_value();
}

Color SceneUtility::GetColor(std::string_view hexText) {
  Color color = kClear;
  GetColor(hexText, color);
  return color;
}

Color SceneUtility::GetTierColor(char character) {
  static const std::map<char, std::string_view> kTiers{{'A', "#5151f8"}, {'B', "#1bb769"}, {'C', "#bfbfbf"},
                                                       {'D', "#666867"}, {'L', "#d68b29"}, {'S', "#d423da"},
                                                       {'U', "#ff0000"}, {'X', "#ffff00"}};
  return kTiers.contains(character) ? GetColor(kTiers.at(character)) : kClear;
}

Node& SceneUtility::SharedNode() {
  // The node is looked up by name on each call, so no pointer is kept that could outlive it.
  const std::string name = "PelvanSharedObject";
  Scenes& scenes = Engine::Current().scenes();
  Node* node = scenes.root().Find("//" + name);
  return node ? *node : scenes.active().AddChild(name);
}

}  // namespace tb
