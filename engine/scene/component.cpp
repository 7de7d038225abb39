/*
 * Works out when a component is live and tells it of each change, and starts and stops its tasks.
 * SetEnabled and the node's own changes both end in RefreshLive.
 */
#include "engine/scene/component.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/task_runner.hpp"

namespace tb {

Component::~Component() { StopAllTasks(); }

Engine& Component::engine() { return Engine::Current(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  RefreshLive();
}

TaskHandle Component::StartTask(Task task) {
  if (!node_->activeInHierarchy()) {
    Log::Info("No task starts on the inactive node {}", node_->path());
    return {};
  }
  return engine().system<TaskRunner>().Start(*this, std::move(task));
}

void Component::StopAllTasks() {
  // Walks a list of its own, so that a change to tasks_ during a Stop cannot disturb the loop.
  for (TaskHandle& task : std::exchange(tasks_, {})) task.Stop();
}

void Component::RefreshLive() {
  // What is about to go may stay live until then, but does not come to life.
  const bool live = awake_ && enabled_ && node_->activeInHierarchy() && (live_ || !node_->isDoomed());
  if (live == live_) return;
  // Set before the callbacks, so that one which switches the component again compares with the new
  // state.
  live_ = live;
  if (live) {
    engine().scenes().List(*this);
    OnEnable();
  } else {
    OnDisable();
  }
}

}  // namespace tb
