/*
 * Turns a wave chest into its id and back, and works out how many chests a stage has and which
 * wave earns each. Id and FromId must stay exact inverses, because FromId checks its result by
 * writing the id again.
 */
#include "player/wave_chest.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "common/game_common.hpp"

namespace tb {
namespace {

constexpr int kWavesPerChest = 8;
constexpr std::string_view kHeroTutorialId = "t0";
constexpr std::string_view kEquipTutorialId = "t1";

}  // namespace

std::string WaveChest::Id() const {
  if (stage == GameCommon::GAME_TUTORIAL_HERO_STAGE) return std::string(kHeroTutorialId);
  if (stage == GameCommon::GAME_TUTORIAL_EQUIP_STAGE) return std::string(kEquipTutorialId);
  return fmt::format("{}-{}", stage, index);
}

std::optional<WaveChest> WaveChest::FromId(std::string_view id) {
  if (id == kHeroTutorialId) return WaveChest{GameCommon::GAME_TUTORIAL_HERO_STAGE, 0};
  if (id == kEquipTutorialId) return WaveChest{GameCommon::GAME_TUTORIAL_EQUIP_STAGE, 0};

  const std::size_t dash = id.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  WaveChest chest;
  // A failed parse leaves the default 0 and a partial one ignores the rest. The comparison with
  // Id() catches both: "7-x" reads as "7-0" and is refused.
  std::from_chars(id.data(), id.data() + dash, chest.stage);
  std::from_chars(id.data() + dash + 1, id.data() + id.size(), chest.index);

  const bool exists = chest.stage >= 1 && chest.stage <= GameCommon::GAME_STAGE_MAX && chest.index >= 0 &&
                      chest.index < kWaveChestsMax;
  // A claim removes a chest by its id, so another spelling ("07-2") could be claimed again and again.
  if (!exists || chest.Id() != id) return std::nullopt;
  return chest;
}

int WaveChestCount(int waveCount) {
  // Rounds up: 20 waves give 27 / 8 = 3 chests, while 40 would give 5 and are cut to 3.
  return std::clamp((waveCount + kWavesPerChest - 1) / kWavesPerChest, 0, kWaveChestsMax);
}

int WaveChestWave(int index, int waveCount) {
  // With 20 waves the chests fall on waves 8, 16 and 20.
  return index >= WaveChestCount(waveCount) - 1 ? waveCount : (index + 1) * kWavesPerChest;
}

}  // namespace tb
