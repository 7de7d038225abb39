// A component of which there is one, found or made at its first use.
#pragma once

#include <mutex>

#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "engine/scene/scenes.hpp"

namespace tb {

/// T derives from it, and gives its own name as `kName`.
template <class T>
class MySingleton2 : public Component {
 public:
  /// Null once the game is closing or the instance has been destroyed.
  static T* Instance() {
    if (m_ShuttingDown) {
      Log::Warning("[Singleton] Instance '{}' already destroyed. Returning null.", T::kName);
      return nullptr;
    }
    const std::scoped_lock lock(m_Lock);
    Scenes& scenes = engine().scenes();
    if (!m_Instance) m_Instance = scenes.FindComponent<T>();
    if (!m_Instance) {
      Node& holder = scenes.active().AddChild(std::string(T::kName) + " (Singleton)");
      scenes.KeepAcrossScenes(holder);
      m_Instance = holder.Add<T>();
    }
    return m_Instance.get();
  }

  void OnApplicationQuit() override { m_ShuttingDown = true; }
  void OnDestroy() override { m_ShuttingDown = true; }

 private:
  static inline bool m_ShuttingDown = false;
  static inline std::mutex m_Lock;
  static inline Handle<T> m_Instance;
};

}  // namespace tb
