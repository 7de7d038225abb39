// An object of the scene: a name, an active flag, a transform with a rectangle, ordered children, components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace tb {

class Node final : public Tracked {
 public:
  /// Walks a node's children and passes over those about to go. Children may be added meanwhile.
  class Children {
   public:
    struct End {};
    class Iterator {
     public:
      explicit Iterator(const Node& parent) : parent_(&parent) { SkipDoomed(); }
      Node& operator*() const { return *parent_->children_[index_]; }
      void operator++() {
        ++index_;
        SkipDoomed();
      }
      bool operator==(End) const { return index_ >= parent_->children_.size(); }

     private:
      void SkipDoomed() {
        while (index_ < parent_->children_.size() && parent_->children_[index_]->doomed_) ++index_;
      }
      const Node* parent_;
      std::size_t index_ = 0;
    };

    explicit Children(const Node& parent) : parent_(parent) {}
    Iterator begin() const { return Iterator(parent_); }
    End end() const { return {}; }

   private:
    const Node& parent_;
  };

  /// Nodes are made by `AddChild` and by templates.
  explicit Node(std::string name);
  ~Node() override;

  std::string name;
  std::string tag;
  /// The layer that ray casts filter by.
  std::string layer;

  // ---- Tree

  Node* parent() const { return parent_; }
  Children children() const { return Children(*this); }
  /// These two count children that are about to go. `child` throws SceneError past the end.
  int childCount() const { return static_cast<int>(children_.size()); }
  Node& child(int index) const;
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  /// The names from the scene down to this node, joined by "/".
  std::string path() const;
  bool IsInside(const Node& ancestor) const;

  Node& AddChild(std::string childName);
  /// Becomes the last child. Keeps its local transform, or its place in the world when asked.
  void SetParent(Node& newParent, bool keepWorldPosition = false);

  /// "a/b" names a child of a child, ".." the parent, "." this node, and "//a" the first "a" at any depth.
  Node* Find(std::string_view childPath) const;
  /// The same, but throws SceneError when there is none.
  Node& At(std::string_view childPath) const;
  template <class T>
  T& At(std::string_view childPath) const {
    return At(childPath).Get<T>();
  }

  // ---- Life

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  /// Shows the child of that name and hides the others.
  void ShowOnlyChild(std::string_view childName);
  /// Takes effect at the end of the frame.
  void Destroy();
  bool isDoomed() const { return doomed_; }

  // ---- Components

  template <class T>
  T& Add() {
    return static_cast<T&>(Add(std::make_unique<T>()));
  }
  Component& Add(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T>
  T* TryGet() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  /// Throws SceneError when there is none.
  template <class T>
  T& Get() const {
    T* component = TryGet<T>();
    if (!component) ThrowMissing(typeid(T));
    return *component;
  }
  /// On this node or the nearest ancestor that has one.
  template <class T>
  T* TryGetAbove() const {
    T* component = TryGet<T>();
    return component || !parent_ ? component : parent_->TryGetAbove<T>();
  }
  /// On this node and every descendant, active or not, in tree order.
  template <class T>
  std::vector<T*> GetAllBelow() const {
    std::vector<T*> found;
    Visit([&](Node& node) {
      if (T* component = node.TryGet<T>()) found.push_back(component);
    });
    return found;
  }
  /// Calls `visit` for this node and every descendant, in tree order.
  void Visit(const std::function<void(Node&)>& visit) const;

  // ---- Transform. Under a screen canvas, world space is screen space.

  Vec3 localPosition() const;
  void SetLocalPosition(Vec3 position);
  Quat localRotation() const { return rotation_; }
  void SetLocalRotation(Quat rotation);
  Vec3 localScale() const { return scale_; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 position() const { return Vec3(worldMatrix()[3]); }
  void SetPosition(Vec3 position);
  Quat rotation() const;
  void SetRotation(Quat rotation);
  Vec3 worldScale() const;
  Vec3 forward() const { return rotation() * kForward; }

  const Mat4& worldMatrix() const {
    if (stale_) Refresh();
    return world_;
  }
  Vec3 ToWorld(Vec3 local) const { return Vec3(worldMatrix() * Vec4(local, 1)); }
  /// A node that is scaled to nothing maps every point to its origin.
  Vec3 ToLocal(Vec3 world) const;

  // ---- Rectangle. Anchors are fractions of the parent's rectangle, the pivot a fraction of this one.

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  /// Where the pivot stands, measured from the anchors.
  Vec2 anchoredPosition() const { return Vec2(offset_); }
  void SetAnchoredPosition(Vec2 position);
  /// How much larger the rectangle is than the space between its anchors.
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 sizeDelta);

  Vec2 size() const {
    if (stale_) Refresh();
    return size_;
  }
  void SetSize(Vec2 size);
  /// In the node's own space, where the pivot is the origin.
  Rect rect() const { return {-pivot_ * size(), (Vec2(1) - pivot_) * size()}; }
  /// The box around the rectangle's corners in world space.
  Rect worldRect() const;

 private:
  friend class Scenes;
  friend class TemplateBuilder;

  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  Node* FindDescendant(std::string_view descendantName) const;
  std::unique_ptr<Node> Detach();
  Component& Attach(std::unique_ptr<Component> component);
  /// Ends a template's construction: every `Awake`, then every `OnEnable`.
  void Wake();
  void RefreshActive();
  void RefreshActiveFlags(std::vector<Component*>& changed);
  Vec2 AnchorPoint() const;
  void MarkStale();
  void Refresh() const;

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool doomed_ = false;

  Vec3 offset_{0};
  Quat rotation_ = kNoRotation;
  Vec3 scale_{1};
  Vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f}, sizeDelta_{0};

  // Worked out on demand. The descendants of a stale node are stale too.
  mutable bool stale_ = true;
  mutable Vec2 size_{0};
  mutable Mat4 world_{1};
};

}  // namespace tb
