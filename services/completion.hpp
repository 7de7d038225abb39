// How the answer of a call that leaves the process comes back to whoever asked.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>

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

/// A member of whatever waits for answers. Once it is gone, they are dropped.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  std::weak_ptr<const void> watch() const { return token_; }

 private:
  std::shared_ptr<const void> token_ = std::make_shared<char>();
};

/// What to do with a call's result. Services run it once, on the main loop, in a later frame than the call:
///
///     client.Rpc(session, "time", payload, {lifetime_, [this](const ServiceResult<std::string>& reply) { ...
///     }});
template <class T>
class Completion {
 public:
  using Action = std::function<void(const ServiceResult<T>&)>;

  Completion(const Lifetime& owner, Action action) : owner_(owner.watch()), action_(std::move(action)) {}

  void operator()(const ServiceResult<T>& result) const {
    if (!owner_.expired()) action_(result);
  }

 private:
  std::weak_ptr<const void> owner_;
  Action action_;
};

}  // namespace tb
