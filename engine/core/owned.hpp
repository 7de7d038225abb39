// Ownership of what a C library hands out.
#pragma once

#include <memory>

namespace tb {

template <auto Release>
struct Releaser {
  void operator()(auto* object) const { Release(object); }
};

/// As `Owned<SDL_Window, SDL_DestroyWindow>`.
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

}  // namespace tb
