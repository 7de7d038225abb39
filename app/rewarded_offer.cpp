// Rewarded offers. There is no video to sit through: the reward comes at the end of the frame.
#include <algorithm>

#include "app/game_manager.hpp"
#include "common/yield_cache.hpp"
#include "engine/core/log.hpp"
#include "player/player_data_manager.hpp"

namespace tb {

void GameManager::ShowAdRewarded(AdSettings settings) {
  isRewarded = true;
  adSettings = std::move(settings);
  StartTask(AdRewardedCoroutine());
}

void GameManager::MerchantOfferShow(std::function<void()> callback) {
  ShowAdRewarded({.adType = AdType::CoreMerchant, .callback = std::move(callback)});
}

Task GameManager::AdRewardedCoroutine() {
  Log::Info("AdRewardedCoroutine()");
  co_await YieldCache::WaitForEndOfFrame;
  // Of two requests in one frame the later stands, and it is granted once.
  if (!adSettings) co_return Log::Info("AdRewardedCoroutine() adSettings==null");
  if (!std::exchange(isRewarded, false)) co_return Log::Info("AdRewardedCoroutine() isRewarded == false");

  const AdSettings offer = *adSettings;
  SaveType saveType = SaveType::MissionRefresh;
  if (offer.adType == AdType::MissionRefresh) {
    saveType = MissionOfferGrant(offer);
  } else {
    playerDataManager->MissionProgressAdd(Mission::WatchAd, 1);
    if (offer.callback) offer.callback();
    LogEvent(fmt::format("Ad_Watched_{}", NameOf(offer.adType)));
  }
  playerDataManager->SaveServerWait({.saveType = saveType});
}

SaveType GameManager::MissionOfferGrant(const AdSettings& offer) {
  PlayerDataManager& player = *playerDataManager;
  const std::vector<MissionValuesSafe>& missions = player.playerData.mission.at(offer.missionType);
  const std::string_view listName = NameOf(offer.missionType);

  // Progress sorts the list, so the mission that was tapped may be in another slot afterwards.
  const Mission tapped = missions.at(offer.missionIndex).Mission;
  player.MissionProgressAdd(Mission::WatchAd, 1);
  if (offer.missionType == MissionType::Daily && tapped == Mission::WatchAd) {
    LogEvent(fmt::format("Ad_Watched_{}_{}", listName, NameOf(tapped)));
    return SaveType::MissionReward;
  }

  const std::vector<MissionValuesSafe> before = missions;
  const auto slot = std::ranges::find(missions, tapped, &MissionValuesSafe::Mission) - missions.begin();
  player.MissionRefresh(offer.missionType, static_cast<int>(slot));
  const auto fresh = std::ranges::find_if(missions, [&](const MissionValuesSafe& entry) {
    return std::ranges::count(before, entry.Mission, &MissionValuesSafe::Mission) == 0;
  });
  LogEvent(fmt::format("Ad_Watched_MissionRefresh_{}_{}", listName,
                       NameOf(fresh == missions.end() ? tapped : fresh->Mission)));
  return SaveType::MissionRefresh;
}

}  // namespace tb
