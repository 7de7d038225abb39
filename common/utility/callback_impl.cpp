/*
 * Drains the queue of deferred jobs from the front, passing over those already started.
 */
#include "common/utility/callback_impl.hpp"

#include "engine/core/log.hpp"

namespace tb {

void CallbackImpl<>::ExecuteAllWaitsAndTruncate() {
  while (!waits.empty()) {
    // Taken off before it runs; jobs that it queues are drained by this same loop.
    const std::shared_ptr<CallbackImpl> job = std::move(waits.front());
    waits.pop_front();
    if (!job->started) job->Run();
  }
}

void CallbackImpl<>::Error(std::string_view text) { Log::Info("<color=red>{}</color>", text); }

}  // namespace tb
