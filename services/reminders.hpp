// Local notifications that call the player back to the game.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.hpp"
#include "services/device.hpp"

namespace tb {

inline constexpr std::string_view kNotificationPermission = "android.permission.POST_NOTIFICATIONS";

struct ReminderChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 0;
  bool showBadge = false;
};

struct Reminder {
  std::string channelId;
  std::string title;
  std::string text;
  std::string smallIcon;
  /// On the local clock.
  DateTime fireTime;
  int number = 0;
};

class Reminders {
 public:
  virtual ~Reminders() = default;

  virtual void ChannelRegister(const ReminderChannel& channel) = 0;
  virtual void Schedule(const Reminder& reminder) = 0;
  virtual void CancelAll() = 0;

  virtual bool PermissionIsGranted(std::string_view permission) const = 0;
  virtual void PermissionRequest(std::string_view permission) = 0;
};

/// Asks for the notification permission where the operating system wants that and it has not been granted
/// yet.
inline void NotificationPermissionAsk(Reminders& reminders, const DeviceFacts& device) {
  constexpr int kFirstLevelThatAsks = 33;
  if (device.osLevel >= kFirstLevelThatAsks && !reminders.PermissionIsGranted(kNotificationPermission)) {
    reminders.PermissionRequest(kNotificationPermission);
  }
}

}  // namespace tb
