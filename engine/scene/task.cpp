/*
 * Runs coroutine tasks on behalf of components. Awaiting a Wait records the suspended frame and
 * its terms in the RunningTask, and TaskRunner later resumes it: ResumeDue for times and
 * conditions, ResumeEndOfFrame for the rest. The runner's list owns the tasks, while handles only
 * watch them.
 */
#include "engine/core/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/task_runner.hpp"
#include "engine/time.hpp"

namespace tb {
namespace {

/// Single-precision lengths miss their frame by a hair; without this, 0.1 s would take four frames.
constexpr double kSlack = 1e-4;

}  // namespace

Wait Wait::Until(std::function<bool()> condition) {
  Wait wait(Kind::Condition, 0);
  wait.condition_ = std::move(condition);
  return wait;
}

void Wait::await_suspend(Task::Frame frame) const {
  RunningTask& running = *frame.promise().running;
  // This may be the frame of a nested task; resuming it directly continues the innermost one,
  // which returns to its caller when it finishes.
  running.waiting = frame;
  running.kind = kind_;
  running.until = (kind_ == Kind::GameTime ? Time::game() : Time::real()) + seconds_ - kSlack;
  // Keeps IsDue false for the rest of this frame, even for a wait of zero seconds.
  running.sinceFrame = Time::frame();
  running.condition = condition_;
}

bool TaskHandle::isRunning() const {
  const auto running = task_.lock();
  return running && !running->ended;
}

void TaskHandle::Stop() {
  if (const auto running = task_.lock()) running->Stop();
}

void TaskHandle::await_suspend(Task::Frame frame) const {
  Wait::Until([handle = *this] { return !handle.isRunning(); }).await_suspend(frame);
}

void RunningTask::Stop() {
  ended = true;
  // A coroutine must not be destroyed while it runs. Resume calls Stop again once it has
  // suspended.
  if (!executing) task.reset();
}

TaskHandle TaskRunner::Start(Component& owner, Task task) {
  const auto running = std::make_shared<RunningTask>();
  // Must be set before the first Resume, since Wait::await_suspend finds the RunningTask through
  // it.
  task.frame_.promise().running = running.get();
  running->waiting = task.frame_;
  running->task = std::move(task);
  running->owner = owner;
  tasks_.push_back(running);
  // The owner must know of it before it runs, since its first step may already deactivate the node.
  std::erase_if(owner.tasks_, [](const TaskHandle& handle) { return !handle.isRunning(); });
  owner.tasks_.push_back(TaskHandle(running));
  Resume(*running);
  return TaskHandle(running);
}

bool TaskRunner::IsDue(const RunningTask& running) {
  if (running.ended || running.sinceFrame == Time::frame()) return false;
  switch (running.kind) {
    case Wait::Kind::GameTime:
      return Time::game() >= running.until;
    case Wait::Kind::RealTime:
      return Time::real() >= running.until;
    case Wait::Kind::Condition:
      return running.condition();
    case Wait::Kind::EndOfFrame:
      break;
  }
  return false;
}

void TaskRunner::Resume(RunningTask& running) {
  running.executing = true;
  running.waiting.resume();
  running.executing = false;

  // The outermost frame: errors of awaited tasks arrive here only if no awaiting task caught them.
  const Task::Frame frame = running.task->frame_;
  if (const std::exception_ptr error = frame.promise().error) {
    Guarded("A task of " + running.owner->node().path(), [&] { std::rethrow_exception(error); });
  }
  if (frame.done() || running.ended) running.Stop();
}

void TaskRunner::ResumeDue() {
  // By index: a task that runs may start others.
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    // The reference outlasts growth of tasks_, because the vector holds pointers.
    RunningTask& running = *tasks_[i];
    try {
      if (IsDue(running)) Resume(running);
    } catch (const std::exception& error) {
      Log::Error("A task's condition: {}", error.what());
      // Without this, a throwing condition would be asked again every frame.
      running.Stop();
    }
  }
  std::erase_if(tasks_, [](const auto& running) { return running->ended; });
}

void TaskRunner::ResumeEndOfFrame() {
  // Collected first, so a task that waits for the end of the frame again is not resumed twice in
  // one pass. The pointers hold because only ResumeDue erases tasks.
  std::vector<RunningTask*> due;
  for (const auto& running : tasks_) {
    if (running->kind == Wait::Kind::EndOfFrame) due.push_back(running.get());
  }
  for (RunningTask* running : due) {
    if (!running->ended) Resume(*running);
  }
}

}  // namespace tb
