/*
 * Holds the reminder schedule in memory and mirrors it in a JSON file. The constructor reads the
 * file, Schedule and CancelAll only change the list and mark it, and Flush writes it when marked.
 * Cancelling and rescheduling everything within one frame thus costs a single write.
 */
#include "services/desktop/file_reminders.hpp"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/assets/files.hpp"
#include "engine/core/log.hpp"

namespace tb {

FileReminders::FileReminders(std::string file) : file_(std::move(file)) {
  const std::optional<std::string> text = ReadFile(file_);
  // A missing file is normal on the first run and means an empty schedule.
  if (!text) return;
  try {
    for (const nlohmann::json& entry : nlohmann::json::parse(*text)) {
      // A missing key, a wrong type or an unreadable time throws and ends in the handler below.
      // The keys must match those that Flush writes.
      scheduled_.push_back({.channelId = entry.at("channel"),
                            .title = entry.at("title"),
                            .text = entry.at("text"),
                            .smallIcon = entry.at("icon"),
                            .fireTime = ParseDateTime(entry.at("time").get<std::string>()).value(),
                            .number = entry.at("number")});
    }
  } catch (const std::exception& failure) {
    // No loss: the game schedules them anew at every sign-in.
    Log::Warning("{} is damaged: {}", file_, failure.what());
    // Drops the entries read before the damaged one too, so the schedule is never half loaded.
    scheduled_.clear();
  }
}

void FileReminders::Schedule(const Reminder& reminder) {
  scheduled_.push_back(reminder);
  changed_ = true;
}

void FileReminders::CancelAll() {
  // Cancelling an empty schedule causes no write, and the |= keeps a change that is still waiting
  // for one.
  changed_ |= !scheduled_.empty();
  scheduled_.clear();
}

void FileReminders::Flush() {
  if (!std::exchange(changed_, false)) return;
  nlohmann::json entries = nlohmann::json::array();
  for (const Reminder& reminder : scheduled_) {
    entries.push_back({{"channel", reminder.channelId},
                       {"title", reminder.title},
                       {"text", reminder.text},
                       {"icon", reminder.smallIcon},
                       {"time", ToIsoText(reminder.fireTime)},
                       {"number", reminder.number}});
  }
  // Text that is not valid UTF-8 gets replacement characters where dump would otherwise throw. The
  // destructor calls this method too, and an exception there would end the program.
  const std::string text = entries.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  if (!WriteFileAtomically(file_, text)) Log::Warning("Cannot write {}", file_);
}

}  // namespace tb
