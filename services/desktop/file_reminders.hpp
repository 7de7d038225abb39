// The desktop's reminders: their schedule is kept in the user folder, but nothing pops up.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "services/reminders.hpp"

namespace tb {

class FileReminders final : public Reminders {
 public:
  explicit FileReminders(std::string file);
  ~FileReminders() override { Flush(); }

  void ChannelRegister(const ReminderChannel& channel) override { channels_[channel.id] = channel; }
  void Schedule(const Reminder& reminder) override;
  void CancelAll() override;
  bool PermissionIsGranted(std::string_view permission) const override {
    return granted_.contains(permission);
  }
  /// There is nobody to ask, so the answer is yes.
  void PermissionRequest(std::string_view permission) override { granted_.emplace(permission); }

  /// Writes the schedule if it has changed. Reminders come thirty at a time, so this is done once a frame.
  void Flush();

  const std::map<std::string, ReminderChannel>& channels() const { return channels_; }
  const std::vector<Reminder>& scheduled() const { return scheduled_; }

 private:
  std::string file_;
  std::map<std::string, ReminderChannel> channels_;
  std::vector<Reminder> scheduled_;
  std::set<std::string, std::less<>> granted_;
  bool changed_ = false;
};

}  // namespace tb
