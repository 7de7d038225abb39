// Deferred jobs. A job waits in a queue from its making, until its starter or the whole queue is run.
#pragma once

#include <deque>
#include <memory>
#include <string_view>

namespace tb {

/// `CallbackImpl<>` is any job; `CallbackImpl<T>` one with a completion action of type T.
template <class T = void>
class CallbackImpl;

template <>
class CallbackImpl<void> : public std::enable_shared_from_this<CallbackImpl<>> {
 public:
  virtual ~CallbackImpl() = default;

  /// The way to make a job, so that it is queued.
  template <class Job, class... Args>
  static std::shared_ptr<Job> Create(Args&&... args) {
    const auto job = std::make_shared<Job>(std::forward<Args>(args)...);
    AddWaits(job);
    return job;
  }
  static void AddWaits(std::shared_ptr<CallbackImpl> job) { waits.push_back(std::move(job)); }
  /// Empties the queue, and starts the jobs that have not been started.
  static void ExecuteAllWaitsAndTruncate();

  virtual void Run() = 0;
  static void Error(std::string_view text);

  bool started = false;

 private:
  static inline std::deque<std::shared_ptr<CallbackImpl>> waits;
};

template <class T>
class CallbackImpl : public CallbackImpl<> {
 public:
  struct Starter {
    void Run() const { parent->Run(); }

    std::shared_ptr<CallbackImpl<>> parent;
  };

  void Run() override {
    started = true;
    OnStart();
  }
  virtual Starter Then(T action) {
    callback = std::move(action);
    return {shared_from_this()};
  }

 protected:
  virtual void OnStart() = 0;

  T callback;
};

}  // namespace tb
