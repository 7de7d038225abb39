/*
 * Plays short effects on whichever pool player is idle and loops one of two tracks on a separate
 * player. Until InitSoundManager supplies the application, effects stay silent, while music falls
 * back to bgmMain. The switches are read at each call: effects obey a change at their next play,
 * music at the next BgmUpdate.
 */
#include "common/sound_manager.hpp"

#include "engine/assets/preferences.hpp"
#include "engine/assets/schema.hpp"
#include "engine/core/random.hpp"
#include "engine/engine.hpp"

namespace tb {
namespace {

constexpr float kQuietVolume = 0.5f;
constexpr float kLowestVoice = 0.9f;
constexpr float kHighestVoice = 1.1f;

bool IsOn(std::string_view setting) { return Engine::Current().preferences().GetInt(setting, 1) == 1; }

void Restart(AudioSource& player, AudioClip clip, bool loop) {
  player.Stop();
  player.clip = clip;
  player.loop = loop;
  player.Play();
}

}  // namespace

void SoundManager::Describe(Schema<SoundManager>& schema) {
  schema.Field("effectPlayerList", &SoundManager::effectPlayerList)
      .Field("bgmPlayer", &SoundManager::bgmPlayer)
      .Field("bgmMain", &SoundManager::bgmMain)
      .Field("bgmBattle", &SoundManager::bgmBattle)
      .Field("effectList", &SoundManager::effectList);
}

bool SoundManager::SoundIsOn() { return IsOn(kSoundSetting); }

bool SoundManager::MusicIsOn() { return IsOn(kMusicSetting); }

void SoundManager::EffectPlay(SoundEffect soundEffect) {
  if (!gameManager || !gameManager->IsInitDone() || !SoundIsOn()) return;
  AudioSource* player = EffectPlayerGet();
  if (!player) return;

  const bool isQuiet = soundEffect == SoundEffect::RewardGet || soundEffect == SoundEffect::CoreHeroMove;
  // Set for every effect, since the player may still hold the half volume of an earlier quiet one.
  player->volume = isQuiet ? kQuietVolume : 1;
  // The player keeps this pitch for its later effects, which makes them vary a little too.
  if (soundEffect == SoundEffect::Voice) player->pitch = Random::Looks().Range(kLowestVoice, kHighestVoice);
  // The clips must stand in the order of the enum; at() throws std::out_of_range when the list is
  // too short.
  Restart(*player, effectList.at(ToInt(soundEffect)), false);
}

AudioSource* SoundManager::EffectPlayerGet() const {
  // The number of children caps how many effects can overlap, and a running effect is not cut off
  // for a new one.
  for (Node& child : effectPlayerList->children()) {
    if (auto& player = child.Get<AudioSource>(); !player.isPlaying()) return &player;
  }
  return nullptr;
}

void SoundManager::BgmUpdate() {
  // Comes before the switch is read, so that turning music off also ends the track now playing.
  bgmPlayer->Stop();
  if (!MusicIsOn()) return;
  Restart(*bgmPlayer, gameManager && gameManager->IsBattleShown() ? bgmBattle : bgmMain, true);
}

}  // namespace tb
