// The node tree: one active scene, and the nodes that outlive a change of scene.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.hpp"
#include "engine/scene/node.hpp"

namespace tb {

/// A scene that loads in the background. Its progress stops at `kHeldProgress` until it may activate.
struct SceneLoad {
  static constexpr float kHeldProgress = 0.9f;

  float progress = 0;
  bool allowActivation = true;
  bool isDone = false;
};

/// The scene "core" is the template "_game/Scenes/core".
class Scenes {
 public:
  Scenes();
  ~Scenes();

  /// Above everything; its children are the holder of the kept nodes and the active scene.
  Node& root() const { return *root_; }
  /// The active scene's own node: an empty one until a scene has been loaded.
  Node& active() const { return *active_; }
  const std::string& activeName() const { return active_->name; }

  /// Replaces the active scene at the end of this frame, and drops a background load.
  void Load(std::string name);
  /// A `Load` waits for the end of the frame.
  bool isChanging() const { return next_.has_value(); }
  /// Reads the templates that the scene lists under `preload`, one a frame, then activates it.
  std::shared_ptr<SceneLoad> LoadInBackground(std::string name);
  void KeepAcrossScenes(Node& node);

  /// The first node with the tag, active or not.
  Node* FindByTag(std::string_view tag) const;
  template <class T>
  T* FindComponent() const {
    for (T* component : root_->GetAllBelow<T>()) {
      if (!component->node().isDoomed()) return component;
    }
    return nullptr;
  }
  int nodeCount() const;

  /// After every `Awake` and `OnEnable` of the new scene, before any `Start`.
  Signal<const std::string&> loaded;

 private:
  friend class Component;
  friend class Engine;
  friend class Node;

  struct BackgroundLoad {
    std::string name;
    std::vector<std::string> templates;
    std::size_t read = 0;
    std::shared_ptr<SceneLoad> status;
  };

  void List(Component& component);
  void RunStarts();
  void RunUpdates();
  void ForEachLive(const std::function<void(Component&)>& call) const;
  void EndFrame();
  void AdvanceBackgroundLoad();
  void Activate(const std::string& name);
  void DestroyDoomed();
  void DestroyAll();

  std::unique_ptr<Node> root_;
  Node* kept_;
  Node* active_;
  std::vector<Handle<Component>> running_;
  std::vector<Handle<Node>> doomed_;
  std::optional<std::string> next_;
  std::optional<BackgroundLoad> background_;
};

}  // namespace tb
