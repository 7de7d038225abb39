// What a control does when it is used: a handler of a component, bound in a template or in code.
#pragma once

#include <functional>
#include <string>

#include "engine/core/handle.hpp"

namespace tb {

class Action {
 public:
  Action() = default;
  /// `name` is "Class.Handler"; it is how a test finds the control.
  Action(const Tracked& receiver, std::string name, std::function<void()> call)
      : receiver_(receiver), name_(std::move(name)), call_(std::move(call)) {}

  explicit operator bool() const { return static_cast<bool>(receiver_); }
  const std::string& name() const { return name_; }
  /// Does nothing when unbound, or when the receiver is gone. The handler may replace the action that called
  /// it.
  void operator()() const {
    if (const auto call = call_; receiver_) call();
  }

 private:
  Handle<const Tracked> receiver_;
  std::string name_;
  std::function<void()> call_;
};

}  // namespace tb
