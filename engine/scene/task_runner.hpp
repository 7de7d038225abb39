// Resumes every started task when its wait is over.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/engine.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/task.hpp"

namespace tb {

/// A started task, and the wait that it stands at.
struct RunningTask {
  /// Lets go of the coroutine, or has it end at its next wait when it is executing right now.
  void Stop();

  std::optional<Task> task;
  Handle<Component> owner;
  /// The innermost of the nested tasks: the one that waits.
  std::coroutine_handle<> waiting;
  Wait::Kind kind = Wait::Kind::RealTime;
  double until = 0;
  std::int64_t sinceFrame = 0;
  std::function<bool()> condition;
  bool executing = false;
  bool ended = false;
};

class TaskRunner : public System {
 public:
  TaskHandle Start(Component& owner, Task task);
  /// In the order in which they were started.
  void ResumeDue();
  void ResumeEndOfFrame();

 private:
  static bool IsDue(const RunningTask& running);
  static void Resume(RunningTask& running);

  std::vector<std::shared_ptr<RunningTask>> tasks_;
};

}  // namespace tb
