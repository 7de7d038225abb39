// A wave chest: one of the up to three prizes along a stage, and the id under which the record keeps it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tb {

inline constexpr int kWaveChestsMax = 3;

struct WaveChest {
  int stage = 0;
  int index = 0;

  /// "7-2" is the third chest of stage 7. The chests of the two tutorials are "t0" and "t1".
  std::string Id() const;
  /// Empty unless the text is exactly the id of a chest that a stage of the game can have.
  static std::optional<WaveChest> FromId(std::string_view id);

  bool operator==(const WaveChest&) const = default;
};

/// How many chests lie along a stage of that many waves.
int WaveChestCount(int waveCount);
/// The wave that earns a chest: every eighth, and for the last chest the last wave.
int WaveChestWave(int index, int waveCount);

}  // namespace tb
