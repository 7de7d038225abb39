// The game's sound: short effects on a small pool of players, and the music of the lobby or the battle.
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/scene/component.hpp"

namespace tb {

enum class SoundEffect {
  Open,
  Close,
  CoreHeroMerge,
  CoreHeroMove,
  CoreRubyGet,
  CoreItemEquip,
  CoreMoveCancel,
  CoreGameOverWin,
  CoreBuildingDamage,
  RewardGet,
  Voice
};
constexpr auto EnumNames(SoundEffect) {
  return Names("Open", "Close", "CoreHeroMerge", "CoreHeroMove", "CoreRubyGet", "CoreItemEquip",
               "CoreMoveCancel", "CoreGameOverWin", "CoreBuildingDamage", "RewardGet", "Voice");
}

/// What the sound needs to know of the application.
class SoundApp {
 public:
  /// Effects stay silent until the game scene has been built.
  virtual bool IsInitDone() const = 0;
  virtual bool IsBattleShown() const = 0;

 protected:
  ~SoundApp() = default;
};

/// The root of the template "_game/SoundManager".
class SoundManager : public Component {
 public:
  // The player's two switches in the preferences: 1, or absent, is on.
  static constexpr std::string_view kSoundSetting = "Setting.Sound";
  static constexpr std::string_view kMusicSetting = "Setting.Music";

  static void Describe(Schema<SoundManager>& schema);

  void InitSoundManager(const SoundApp& app) { gameManager = &app; }

  /// Nothing is heard when no player is free.
  void EffectPlay(SoundEffect soundEffect);
  /// The first effect player that is silent, or null.
  AudioSource* EffectPlayerGet() const;
  static bool SoundIsOn();
  static bool MusicIsOn();
  /// Starts the music of the current screen from its beginning, or stops it when music is off.
  void BgmUpdate();

  const SoundApp* gameManager = nullptr;
  Handle<Node> effectPlayerList;
  Handle<AudioSource> bgmPlayer;
  AudioClip bgmMain;
  AudioClip bgmBattle;
  std::vector<AudioClip> effectList;  ///< By SoundEffect.
};

}  // namespace tb
