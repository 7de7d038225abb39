// Lets a task wait for a service:
//
//   PendingCall<SessionPtr> session;
//   client.Authenticate(credential, session.completion());
//   co_await session.Arrival();
#pragma once

#include <optional>

#include "engine/scene/task.hpp"
#include "services/completion.hpp"

namespace tb {

/// When the task is stopped, the answer is dropped with it.
template <class T>
class PendingCall : public Tracked {
 public:
  Completion<T> completion() {
    return {*this, [this](const ServiceResult<T>& result) { result_ = result; }};
  }
  Wait Arrival() const {
    return Wait::Until([this] { return result_.has_value(); });
  }

  bool ok() const { return result_.value().ok(); }
  const T& value() const { return result_.value().value(); }
  const std::string& error() const { return result_.value().error(); }

 private:
  std::optional<ServiceResult<T>> result_;
};

}  // namespace tb
