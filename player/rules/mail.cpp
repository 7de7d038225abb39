// The mailbox: a gift at every local noon that keeps for a day, and one to welcome a new player.
#include <algorithm>

#include "engine/core/log.hpp"
#include "player/player_data_json.hpp"
#include "player/player_data_manager.hpp"
#include "player/player_screens.hpp"
#include "player/rules/goal_list.hpp"

namespace tb {
namespace {

// A noon mail expires at the following noon.
constexpr std::chrono::days kNoonMailLife{1};

}  // namespace

const std::vector<MailSafe>& PlayerDataManager::MailGet() const { return playerData.mail; }

// Reads playerLastSaveTime, so it must run before PlayerLastSaveTimeUpdate moves that stamp. Noons
// and their expiry are in local time.
void PlayerDataManager::MailReset() {
  Log::Info("MailReset");
  const DateTime now = LocalTimeGet();
  const DateTime lastSave = ToLocal(playerData.playerLastSaveTime);
  Log::Info("playerLastSaveTime local {}", ToPlainText(lastSave));
  const DateTime firstNoon = MailNextLunchGet(lastSave);
  Log::Info("nextLunchFromLastSaveTime {}", ToPlainText(firstNoon));

  // Last saved Monday 10:00 and now Thursday 09:00: the first noon is Monday's, two whole days
  // have passed since, and the mail is dated Wednesday noon and lasts until Thursday noon.
  if (firstNoon <= now) {
    // However many noons have passed, the mails of all but the latest have already expired.
    const DateTime noon = firstNoon + std::chrono::floor<std::chrono::days>(now - firstNoon);
    Log::Info("nextLunchFromLastSaveTime {}", ToPlainText(noon));
    playerData.mail.push_back({MailType::Lunch, noon + kNoonMailLife});
  }

  Log::Info("playerData.mail {}", ToJson(playerData.mail));
  std::erase_if(playerData.mail, [&](const Mail& mail) {
    return mail.mailType != MailType::OneTime && mail.deleteTime <= now;
  });
  Log::Info("playerData.mail {}", ToJson(playerData.mail));
  screens().MailDisplayUpdate();
  MailRedDotUpdate();
}

// Only removes the mail; no goods are granted here. Later mails move down one position, so the
// list has to be shown again.
void PlayerDataManager::MailRewardGive(int position) {
  if (!HasIndex(playerData.mail, position)) return;
  playerData.mail.erase(playerData.mail.begin() + position);
  screens().MailShow();
  MailRedDotUpdate();
}

// The mail stays in the list, marked as claimed, because TimerInit deals a new welcome mail when
// it finds none.
void PlayerDataManager::MailOneTimeRewardGive(int position) {
  if (!HasIndex(playerData.mail, position)) return;
  playerData.mail[position].rewardGot = true;
  screens().MailShow();
  MailRedDotUpdate();
}

void PlayerDataManager::MailRedDotUpdate() {
  screens().MailRedDotSet(std::ranges::any_of(
      playerData.mail, [](const Mail& mail) { return mail.mailType == MailType::Lunch || !mail.rewardGot; }));
}

}  // namespace tb
