// Timed sequences written from top to bottom: coroutines that a component starts and the frame loop resumes.
//
// Parameters go by value, and a coroutine is never a capturing lambda. g++ 12 destroys a temporary aggregate
// or lambda inside a co_await expression twice: name it first unless it holds only pointers and numbers.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace tb {

struct RunningTask;
class Wait;

/// Does nothing until a component starts it or another task awaits it. An awaited task is part of the one
/// that awaits it, and stops with it.
class [[nodiscard]] Task {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
    };
    Task get_return_object() { return Task(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    RunningTask* running = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Task& operator=(Task&& other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Task() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller) {
    frame_.promise().caller = caller;
    frame_.promise().running = caller.promise().running;
    return frame_;
  }
  void await_resume() const {
    if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
  }

 private:
  friend class TaskRunner;
  explicit Task(Frame frame) : frame_(frame) {}

  Frame frame_;
};

/// What a task waits for. A plain value: any number of tasks can share one.
class Wait {
 public:
  enum class Kind { GameTime, RealTime, EndOfFrame, Condition };

  /// Game time follows the time scale. Like every wait but the end of the frame, it lasts at least one frame.
  static Wait Seconds(float seconds) { return Wait(Kind::GameTime, seconds); }
  static Wait RealSeconds(float seconds) { return Wait(Kind::RealTime, seconds); }
  static Wait NextFrame() { return RealSeconds(0); }
  /// After this frame's tweens, before its destruction and layout.
  static Wait EndOfFrame() { return Wait(Kind::EndOfFrame, 0); }
  /// Asked once a frame.
  static Wait Until(std::function<bool()> condition);

  Kind kind() const { return kind_; }
  float seconds() const { return seconds_; }

  bool await_ready() const { return false; }
  void await_suspend(Task::Frame frame) const;
  void await_resume() const {}

 private:
  Wait(Kind kind, float seconds) : kind_(kind), seconds_(seconds) {}

  Kind kind_;
  float seconds_;
  std::function<bool()> condition_;
};

/// Names a started task. Awaiting it waits until that task has ended or been stopped.
class TaskHandle {
 public:
  TaskHandle() = default;

  bool isRunning() const;
  /// A task that is stopped while it runs carries on to its next wait and ends there.
  void Stop();

  bool await_ready() const { return !isRunning(); }
  void await_suspend(Task::Frame frame) const;
  void await_resume() const {}

 private:
  friend class TaskRunner;
  explicit TaskHandle(std::weak_ptr<RunningTask> task) : task_(std::move(task)) {}

  std::weak_ptr<RunningTask> task_;
};

}  // namespace tb
