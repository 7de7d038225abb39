/*
 * Keeps the tree of nodes and the components on them. A parent owns its children, so a move takes
 * the owning pointer out of one list and puts it into another. Whether a node is active with its
 * ancestors is stored in each node and passed down on a change; components are told after the
 * flags are set. Destroy only marks a subtree and queues its top node.
 */
#include "engine/scene/node.hpp"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "engine/engine.hpp"
#include "engine/scene/scenes.hpp"

namespace tb {

Node::Node(std::string nodeName) : name(std::move(nodeName)) {}

Node::~Node() {
  Expire();
  // Cleared here in the body, so that the children go while this node's name and components still
  // exist.
  children_.clear();
}

Node& Node::child(int index) const {
  if (index < 0 || index >= childCount()) throw SceneError(fmt::format("{} has no child {}", path(), index));
  return *children_[index];
}

int Node::siblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

// Needs a parent. The index counts without the node itself and is clamped: moving A to 1 in A, B,
// C gives B, A, C, and 99 puts it last.
void Node::SetSiblingIndex(int index) {
  Node& parent = *parent_;
  std::unique_ptr<Node> self = Detach();
  parent_ = &parent;
  parent.children_.insert(parent.children_.begin() + std::clamp(index, 0, parent.childCount()),
                          std::move(self));
}

// The root's name is left out below it: B under A under the root is "A/B".
std::string Node::path() const { return parent_ && parent_->parent_ ? parent_->path() + "/" + name : name; }

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

Node& Node::AddChild(std::string childName) {
  Node& added = *children_.emplace_back(std::make_unique<Node>(std::move(childName)));
  added.parent_ = this;
  added.activeInHierarchy_ = activeInHierarchy_;
  // A node added to a doomed tree is doomed too, so its components do not come to life.
  added.doomed_ = doomed_;
  return added;
}

// Needs a parent. The caller now owns the node, and dropping the result would destroy it.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent_->children_.begin() + siblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  parent_ = nullptr;
  return self;
}

void Node::SetParent(Node& newParent, bool keepWorldPosition) {
  if (&newParent == parent_) return;
  if (newParent.IsInside(*this)) throw SceneError(path() + " cannot be its own ancestor");
  // Read before the move, while the old parent still determines them.
  const Vec3 worldPosition = position();
  const Quat worldRotation = rotation();
  newParent.children_.push_back(Detach());
  parent_ = &newParent;
  MarkStale();
  if (keepWorldPosition) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
  }
  RefreshActive();
}

// Goes depth first: a match deep under the first child wins over a second child of that name.
Node* Node::FindDescendant(std::string_view descendantName) const {
  for (Node& candidate : children()) {
    if (candidate.name == descendantName) return &candidate;
    if (Node* found = candidate.FindDescendant(descendantName)) return found;
  }
  return nullptr;
}

// Takes one step and leaves the rest to the node it finds. "../Bar//Icon" goes to the parent, to
// its child Bar, then to the first Icon at any depth below.
Node* Node::Find(std::string_view childPath) const {
  const bool anyDepth = childPath.starts_with("//");
  if (anyDepth) childPath.remove_prefix(2);
  const std::string_view step = childPath.substr(0, childPath.find('/'));

  const auto next = [&]() -> Node* {
    if (anyDepth) return FindDescendant(step);
    if (step == "..") return parent_;
    if (step == ".") return const_cast<Node*>(this);
    for (const auto& candidate : children_) {
      // Inside a tree that is about to go, its own nodes can still be found.
      if (candidate->name == step && candidate->doomed_ == doomed_) return candidate.get();
    }
    return nullptr;
  }();
  // The first match for a step is final: when the rest of the path fails under it, siblings of the
  // same name are not tried.
  if (!next || step.size() == childPath.size()) return next;
  childPath.remove_prefix(step.size());
  return next->Find(childPath.starts_with("//") ? childPath : childPath.substr(1));
}

Node& Node::At(std::string_view childPath) const {
  Node* found = Find(childPath);
  if (!found) throw SceneError(fmt::format("{} has no \"{}\"", path(), childPath));
  return *found;
}

void Node::ThrowMissing(const std::type_info& type) const {
  const std::unique_ptr<char, void (*)(void*)> typeName(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  throw SceneError(fmt::format("{} has no {}", path(), typeName ? typeName.get() : type.name()));
}

void Node::Visit(const std::function<void(Node&)>& visit) const {
  visit(const_cast<Node&>(*this));
  // Goes by index and reads the size each time, so a visit may add children.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Visit(visit);
}

void Node::SetActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  RefreshActive();
}

void Node::ShowOnlyChild(std::string_view childName) {
  for (Node& candidate : children()) candidate.SetActive(candidate.name == childName);
}

void Node::RefreshActive() {
  // All flags first, so that every callback sees the tree as it now is.
  std::vector<Component*> changed;
  RefreshActiveFlags(changed);
  for (Component* component : changed) component->RefreshLive();
}

void Node::RefreshActiveFlags(std::vector<Component*>& changed) {
  const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  // A child that is switched off itself stays inactive whatever its parent does, so the walk ends
  // there.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  for (const auto& component : components_) {
    // RefreshLive would not do this, and a disabled component may have tasks running too.
    if (!active) component->StopAllTasks();
    changed.push_back(component.get());
  }
  for (const auto& node : children_) node->RefreshActiveFlags(changed);
}

void Node::Destroy() {
  if (doomed_) return;
  // Marking the whole subtree makes a later Destroy inside it do nothing.
  Visit([](Node& node) { node.doomed_ = true; });
  Engine::Current().scenes().doomed_.push_back(this);
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  component->node_ = this;
  return *components_.emplace_back(std::move(component));
}

Component& Node::Add(std::unique_ptr<Component> component) {
  Component& added = Attach(std::move(component));
  added.Awake();
  // Still false during Awake, so that enabling or activating there does not bring OnEnable early.
  // RefreshLive then catches up.
  added.awake_ = true;
  added.RefreshLive();
  return added;
}

void Node::Wake() {
  // Collected before the first Awake, so that a component which an Awake adds is not woken twice:
  // Add has already done it.
  std::vector<Component*> built;
  Visit([&](Node& node) {
    for (const auto& component : node.components_) built.push_back(component.get());
  });
  for (Component* component : built) component->Awake();
  for (Component* component : built) component->awake_ = true;
  // By now every Awake of the template has run, so an OnEnable can rely on the other components
  // being set up.
  for (Component* component : built) component->RefreshLive();
}

}  // namespace tb
