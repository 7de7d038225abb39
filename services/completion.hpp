// How the answer of a call that leaves the process comes back to whoever asked.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>

#include "engine/core/handle.hpp"

namespace tb {

/// Why a service call failed, in the service's own words.
struct ServiceError {
  std::string message;
};

/// The value of a call that answers with nothing but its success.
struct Done {};

/// What a service call ended in: its value or its error.
template <class T>
class ServiceResult {
 public:
  ServiceResult(T value) : outcome_(std::move(value)) {}
  ServiceResult(ServiceError error) : outcome_(std::move(error)) {}

  bool ok() const { return outcome_.index() == 0; }
  const T& value() const { return std::get<T>(outcome_); }
  const std::string& error() const { return std::get<ServiceError>(outcome_).message; }

 private:
  std::variant<T, ServiceError> outcome_;
};

/// What to do with a call's result. Services run it once, on the main loop, in a later frame than the call,
/// unless its owner is gone by then:
///
///     client.Rpc(session, "time", payload, {*this, [this](const auto& reply) { ... }});
template <class T>
class Completion {
 public:
  using Action = std::function<void(const ServiceResult<T>&)>;

  Completion(const Tracked& owner, Action action) : owner_(owner), action_(std::move(action)) {}

  void operator()(const ServiceResult<T>& result) const {
    if (owner_) action_(result);
  }

 private:
  Handle<const Tracked> owner_;
  Action action_;
};

}  // namespace tb
