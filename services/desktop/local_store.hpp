// The desktop has no store: nobody to credit with the install, and never an update.
#pragma once

#include "services/app_update.hpp"
#include "services/attribution.hpp"

namespace tb {

class NotedAttribution final : public Attribution {
 public:
  void Connect(const AttributionConfig& config) override;

  int connects() const { return connects_; }

 private:
  int connects_ = 0;
};

class NoAppUpdate final : public AppUpdateClient {
 public:
  void InfoGet(Completion<AppUpdateInfo> done) override;
  void UpdateStart(const AppUpdateInfo& info, const AppUpdateOptions& options,
                   Completion<Done> done) override;
  void UpdateComplete() override;
};

}  // namespace tb
