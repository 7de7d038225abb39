// Thin helpers around nodes, scroll views, effects, pointer events and colours.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/templates.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/event_trigger.hpp"

namespace tb {

class Button;
class Camera;
class ScrollView;

/// How a press-and-hold button would behave.
struct PressingSettings {
  float pressingTime = 0.5f;
  std::string down_sound, loop_sound, up_sound;
  float dragOffset = 50;
  std::function<void()> whenPressingCallback, whenReleaseCallback, whenClickCallback;
};

/// Negative when `a` comes before `b`.
using CompareAction = std::function<int(const Node& a, const Node& b)>;

struct SceneUtility {
  using Call = std::function<void()>;
  using TouchCall = std::function<void(const Touch&)>;

  /// A node, given as itself or by one of its components.
  struct Object {
    Object(Node& object) : node(object) {}
    Object(const Component& component) : node(component.node()) {}
    Node& node;
  };

  /// Switch what the node draws off and on.
  static void Hide(Object object) { SetDrawn(object.node, false); }
  static void Show(Object object) { SetDrawn(object.node, true); }
  /// Empty when there is no such template.
  static TemplateRef LoadPrefab(const std::string& path);
  static void RecursivePlay(Object effect);
  static void RecursiveStop(Object effect);
  static void BtnEnable(Button* button, bool condition);

  /// Scale, size and pivot too.
  static void CopyTransform(const Node& from, Node& to);
  /// The place and the rotation, as they are within the parent. Nothing happens when either is null.
  static void CopyTransform(const Node* from, Node* to);
  static void CopyTransformTo(const Node* from, Node* to) { CopyTransform(from, to); }
  static void SwapTransfom(Node& a, Node& b);
  static Vec3 LocalPositionWithinAncestor(const Node& ancestor, const Node& target);
  /// Scrolls up or down until the target is in view.
  static void SnapScrollrectToTarget(ScrollView& scrollView, const Node& target);
  static void SnapScrollrectToTarget(const Node& target);
  /// They are no longer its children when this returns.
  static void RemoveAllChildren(Object object);
  static void SortChild(Node& parent, const CompareAction& compare);
  /// A null camera stands for the main one.
  static bool InCamera(Object object, const Camera* camera = nullptr);
  static bool DistanceIsOver(Vec2 p1, Vec2 p2, float distance) {
    return glm::dot(p1 - p2, p1 - p2) >= distance * distance;
  }

  static void AddEventWithArgs(Object control, TriggerType type, TouchCall action);
  static void AddEvent(Object control, TriggerType type, Call action);
  static void AddEventPointerDown(Object control, Call action) {
    AddEvent(control, TriggerType::PointerDown, action);
  }
  static void AddEventPointerClick(Object control, Call action) {
    AddEvent(control, TriggerType::PointerClick, action);
  }
  static void AddEventPointerUp(Object control, Call action) {
    AddEvent(control, TriggerType::PointerUp, action);
  }
  static void AddEventPointerDrag(Object control, TouchCall action) {
    AddEventWithArgs(control, TriggerType::Drag, action);
  }
  static void AddEventPointerBeginDrag(Object control, TouchCall action) {
    AddEventWithArgs(control, TriggerType::BeginDrag, action);
  }
  static void AddEventPointerEndDrag(Object control, TouchCall action) {
    AddEventWithArgs(control, TriggerType::EndDrag, action);
  }
  static void ClearEvents(Object control);

  /// "#RGB", "#RRGGBB", either with alpha, or a basic colour's name. Clear for anything else.
  static Color GetColor(std::string_view hexText);
  /// The same; false for what is no colour.
  static bool GetColor(std::string_view hexText, Color& color);
  static Color GetTierColor(std::string_view grade) {
    return grade.empty() ? kClear : GetTierColor(grade.front());
  }
  static Color GetTierColor(char character);

  template <class T>
  static T& GetOrCreateComponent(Object object) {
    T* component = object.node.TryGet<T>();
    return component ? *component : object.node.Add<T>();
  }
  /// On the one shared node, whatever the name.
  template <class T>
  static T& CreateSharedObject(std::string_view /*name*/) {
    return GetOrCreateComponent<T>(SharedNode());
  }

 private:
  static void SetDrawn(Node& node, bool drawn);
  static Node& SharedNode();
};

}  // namespace tb
