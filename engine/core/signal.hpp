// An event with any number of listeners. A listener is dropped with the object that it belongs to.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/handle.hpp"

namespace tb {

template <class... Args>
class Signal {
 public:
  void Connect(const Tracked& owner, std::function<void(Args...)> call) {
    std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner; });
    listeners_.push_back({owner, std::move(call)});
  }

  void Disconnect(const Tracked& owner) {
    std::erase_if(listeners_, [&](const Listener& listener) { return listener.owner == &owner; });
  }

  void Emit(Args... args) const {
    // A copy: listeners may come and go while they are called.
    for (const Listener& listener : std::vector(listeners_)) {
      if (listener.owner) listener.call(args...);
    }
  }

 private:
  struct Listener {
    Handle<const Tracked> owner;
    std::function<void(Args...)> call;
  };
  std::vector<Listener> listeners_;
};

}  // namespace tb
