// The store's flow for updating the game from inside it.
#pragma once

#include "services/completion.hpp"

namespace tb {

struct AppUpdateInfo {
  bool isAvailable = false;
};

/// An immediate update takes over the screen; a flexible one downloads while the game runs.
enum class AppUpdateMode { Immediate, Flexible };

struct AppUpdateOptions {
  AppUpdateMode mode = AppUpdateMode::Immediate;
  bool allowAssetPackDeletion = false;
};

class AppUpdateClient {
 public:
  virtual ~AppUpdateClient() = default;

  virtual void InfoGet(Completion<AppUpdateInfo> done) = 0;
  /// The store decides whether anything is offered.
  virtual void UpdateStart(const AppUpdateInfo& info, const AppUpdateOptions& options,
                           Completion<Done> done) = 0;
  /// Installs a flexible update that has been downloaded.
  virtual void UpdateComplete() = 0;
};

}  // namespace tb
