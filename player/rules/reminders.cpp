// Local notifications that tell the player of the noon mail.
#include "common/game_common.hpp"
#include "common/preference_keys.hpp"
#include "engine/assets/preferences.hpp"
#include "engine/engine.hpp"
#include "player/player_app.hpp"
#include "player/player_data_manager.hpp"
#include "services/services.hpp"

namespace tb {
namespace {

// Registration and every scheduled notification must use the same id: Android 8 and later show
// nothing for a channel that was not registered.
constexpr const char* pushChannelId = "Miscellaneous";
constexpr int kImportanceHigh = 4;
// One notification is scheduled for each day, so a player who stays away longer gets no more until
// PushReset runs again.
constexpr int kReminderDays = 30;

bool RemindersAreOn() { return Engine::Current().preferences().GetInt(kPrefPush) != 0; }

}  // namespace

void PlayerDataManager::PushInit() {
  if (!RemindersAreOn()) return;
  gameManager->services().reminders->ChannelRegister({.id = pushChannelId,
                                                      .name = pushChannelId,
                                                      .description = "Generic notifications",
                                                      .importance = kImportanceHigh,
                                                      .showBadge = true});
}

// The old notifications are cancelled before the new ones are scheduled. Without that, each call
// would add another set for the same noons.
void PlayerDataManager::PushReset() {
  if (!RemindersAreOn()) return;
  gameManager->services().reminders->CancelAll();
  const DateTime firstNoon = MailNextLunchGet(LocalTimeGet());
  // Day 0 is the next noon itself and day 29 is the last one scheduled.
  for (int day = 0; day < kReminderDays; ++day) {
    // The texts are looked up now, not when the notification fires, so they keep the language in
    // use at this call.
    PushSend(GameCommon::GetString("appName"), GameCommon::GetString("push.lunch.message"),
             firstNoon + std::chrono::days(day));
  }
}

// The setting is tested here as well, since PushSend can be called without going through
// PushReset.
void PlayerDataManager::PushSend(const std::string& title, const std::string& desc, DateTime localTime) {
  if (!RemindersAreOn()) return;
  gameManager->services().reminders->Schedule({.channelId = pushChannelId,
                                               .title = title,
                                               .text = desc,
                                               .smallIcon = "icon_0",
                                               .fireTime = localTime,
                                               .number = 1});
}

}  // namespace tb
