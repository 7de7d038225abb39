/*
 * Owns the node tree, drives the components' callbacks and swaps scenes. Load and LoadInBackground
 * only note what is wanted; EndFrame acts on it, between two sweeps of the doomed nodes.
 * Components enter running_ through List, and RunStarts and RunUpdates walk that list.
 */
#include "engine/scene/scenes.hpp"

#include "engine/assets/recipe.hpp"
#include "engine/assets/templates.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/engine.hpp"

namespace tb {
namespace {

std::string TemplateOf(const std::string& scene) { return "_game/Scenes/" + scene; }

void Call(Component& component, void (Component::*method)()) {
  // An exception from one component is logged with its path, so the walk goes on to the next one.
  try {
    (component.*method)();
  } catch (const std::exception& error) {
    Log::Error("{}: {}", component.node().path(), error.what());
  }
}

}  // namespace

Scenes::Scenes()
    : root_(std::make_unique<Node>("root")),
      kept_(&root_->AddChild("kept")),
      active_(&root_->AddChild("empty")) {}

Scenes::~Scenes() = default;

void Scenes::Load(std::string name) {
  // The dropped load's status stays with its holder, but isDone will not become true.
  background_.reset();
  next_ = std::move(name);
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string name) {
  // The scene's own template goes first, because AdvanceBackgroundLoad looks for `preload` only at
  // index 0. It is built before name is moved away.
  std::vector<std::string> templates{TemplateOf(name)};
  background_ = BackgroundLoad{std::move(name), std::move(templates), 0, std::make_shared<SceneLoad>()};
  return background_->status;
}

void Scenes::KeepAcrossScenes(Node& node) { node.SetParent(*kept_, true); }

Node* Scenes::FindByTag(std::string_view tag) const {
  Node* found = nullptr;
  root_->Visit([&](Node& node) {
    // Visit cannot be cut short, so the check on found keeps the first match.
    if (!found && node.tag == tag && !node.isDoomed()) found = &node;
  });
  return found;
}

int Scenes::nodeCount() const {
  int count = 0;
  root_->Visit([&](Node&) { ++count; });
  return count;
}

void Scenes::List(Component& component) {
  // The listed_ flag keeps a component from entering twice and being updated twice a frame.
  if (component.listed_ || !component.updates_) return;
  component.listed_ = true;
  running_.push_back(component);
}

// Both walks go by index, since a call may bring more components to life.
void Scenes::RunStarts() {
  for (std::size_t i = 0; i < running_.size(); ++i) {
    Component* component = running_[i].get();
    if (!component || !component->live_ || component->started_ || component->node_->doomed_) continue;
    // Set before the call, so a Start that throws is not tried again.
    component->started_ = true;
    Call(*component, &Component::Start);
  }
}

void Scenes::RunUpdates() {
  for (std::size_t i = 0; i < running_.size(); ++i) {
    Component* component = running_[i].get();
    // A component listed during this walk has not started yet and waits for the next RunStarts.
    if (component && component->live_ && component->started_ && !component->node_->doomed_) {
      Call(*component, &Component::Update);
    }
  }
  // Clearing listed_ on a component that drops out lets List add it again later. Erasing waits
  // until the walk is over, so the indices hold.
  std::erase_if(running_, [](const Handle<Component>& component) {
    if (component) component->listed_ = component->live_ && component->updates_;
    return !component || !component->listed_;
  });
}

void Scenes::ForEachLive(const std::function<void(Component&)>& call) const {
  // Gathered before any call, so that a callback may change the tree without disturbing the walk.
  std::vector<Component*> live;
  root_->Visit([&](Node& node) {
    for (const auto& component : node.components_) {
      if (component->live_ && !node.doomed_) live.push_back(component.get());
    }
  });
  for (Component* component : live) Guarded(component->node().name, [&] { call(*component); });
}

void Scenes::EndFrame() {
  DestroyDoomed();
  // next_ is emptied before Activate, so a Load made while the new scene wakes is kept for the
  // next EndFrame.
  if (const std::optional<std::string> name = std::exchange(next_, std::nullopt)) {
    Activate(*name);
  } else if (background_) {
    AdvanceBackgroundLoad();
  }
  DestroyDoomed();
}

void Scenes::AdvanceBackgroundLoad() {
  BackgroundLoad& load = *background_;
  if (load.read < load.templates.size()) {
    Guarded("Loading " + load.name, [&] {
      const NodeRecipe& recipe = Engine::Current().templates().Read(load.templates[load.read]);
      const Attribute* preload = recipe.attributes.Find("preload");
      if (load.read > 0 || !preload) return;
      for (std::string_view path : Split(preload->text, ",")) load.templates.emplace_back(Trim(path));
    });
    // Counted outside the guard, so a failed template is passed over. With two preloads the
    // progress goes 0.3, 0.6, 0.9, and activation comes a frame later at the earliest.
    const float share = static_cast<float>(++load.read) / static_cast<float>(load.templates.size());
    load.status->progress = SceneLoad::kHeldProgress * share;
  } else if (load.status->allowActivation) {
    // Taken out first, so a background load begun during activation is not wiped.
    const BackgroundLoad done = *std::exchange(background_, std::nullopt);
    done.status->progress = 1;
    done.status->isDone = true;
    Activate(done.name);
  }
}

void Scenes::Activate(const std::string& name) {
  active_->Destroy();
  active_ = &root_->AddChild(name);
  // The old scene's OnDestroy calls run before the new one is built, though active_ already names
  // the new node.
  DestroyDoomed();
  Guarded("Entering " + name, [&] {
    BuildInto(*active_, Engine::Current().templates().Read(TemplateOf(name)));
    loaded.Emit(name);
  });
}

void Scenes::DestroyDoomed() {
  // By index: a farewell may doom more.
  for (std::size_t i = 0; i < doomed_.size(); ++i) {
    Node* doomed = doomed_[i].get();
    // The handle is empty when the node has already gone along with a doomed ancestor.
    if (!doomed) continue;
    Guarded(doomed->name, [&] { doomed->SetActive(false); });
    doomed->Visit([](Node& node) {
      for (const auto& component : node.components_) {
        // Components that never woke get no farewell.
        if (component->awake_) Call(*component, &Component::OnDestroy);
      }
    });
    // The returned owner is dropped at once, which frees the node and its subtree.
    doomed->Detach();
  }
  doomed_.clear();
}

void Scenes::DestroyAll() {
  active_->Destroy();
  active_ = &root_->AddChild("empty");
  kept_->Destroy();
  DestroyDoomed();
}

}  // namespace tb
