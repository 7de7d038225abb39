// One behaviour or look of a node.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/scene/task.hpp"

namespace tb {

class Engine;
class Node;
template <class T>
class Schema;

class Component : public Tracked {
 public:
  ~Component() override;

  /// Not yet known in a constructor.
  Node& node() const { return *node_; }
  static Engine& engine();

  /// The component's own switch.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on a node that is active with all its ancestors.
  bool isLive() const { return live_; }

  /// Runs the task to its first wait. On an inactive node nothing starts. Deactivating the node stops it.
  TaskHandle StartTask(Task task);
  void StopAllTasks();

  /// Once, active or not, when the whole template stands and its fields are set.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first `Update`.
  virtual void Start() {}
  /// Every frame while live. An override must not call this one, which takes the component off the list.
  virtual void Update() { updates_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  /// Live components hear of going to the background (true) and of coming back (false).
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Node;
  friend class Scenes;
  friend class TaskRunner;
  void RefreshLive();

  Node* node_ = nullptr;
  std::vector<TaskHandle> tasks_;
  bool enabled_ = true;
  bool awake_ = false;
  bool live_ = false;
  bool started_ = false;
  bool updates_ = true;
  bool listed_ = false;
};

}  // namespace tb
