/*
 * Checks which sounds the sound manager lets through and on which player they end up. The fixture
 * plays the part of the app, so a test sets readiness and the current screen through plain fields,
 * and the two switches through the preferences. Effects share a fixed list of players, while music
 * has one of its own.
 */
#include "common/sound_manager.hpp"

#include <gmock/gmock.h>

#include "common/components.hpp"
#include "engine/assets/preferences.hpp"
#include "engine/assets/templates.hpp"
#include "tests/support/engine_fixture.hpp"

namespace tb {
namespace {

class Sound : public EngineFixture, public SoundApp {
 protected:
  Sound() {
    // The components must be known before the template that uses them is built.
    RegisterCommonComponents(engine().components());
    sound = Instantiate("_game/SoundManager", scene()).Get<SoundManager>();
    sound->InitSoundManager(*this);
  }

  bool IsInitDone() const override { return ready; }
  bool IsBattleShown() const override { return inBattle; }
  AudioSource& Player(int index) { return sound->effectPlayerList->child(index).Get<AudioSource>(); }

  Handle<SoundManager> sound;
  bool ready = true;
  bool inBattle = false;
};

TEST_F(Sound, EveryEffectHasItsOwnClipAndVolume) {
  for (SoundEffect effect : EnumValues<SoundEffect>()) {
    // Frees the first player, so that the next effect lands on it again and can be inspected
    // there.
    Player(0).Stop();
    sound->EffectPlay(effect);
    ASSERT_TRUE(Player(0).isPlaying());
    EXPECT_EQ(Player(0).clip->path, "_game/Sound/" + std::string(NameOf(effect)));
    // Holds both ways: these two effects are quieter and all others play at full volume.
    EXPECT_EQ(Player(0).volume < 1, effect == SoundEffect::RewardGet || effect == SoundEffect::CoreHeroMove);
    EXPECT_EQ(Player(0).pitch != 1, effect == SoundEffect::Voice);
  }
}

TEST_F(Sound, EffectsNeedAReadyGameTheSwitchAndAFreePlayer) {
  ready = false;
  sound->EffectPlay(SoundEffect::Open);
  ready = true;
  engine().preferences().SetInt(SoundManager::kSoundSetting, 0);
  sound->EffectPlay(SoundEffect::Open);
  EXPECT_FALSE(Player(0).isPlaying());

  engine().preferences().SetInt(SoundManager::kSoundSetting, 1);
  const int players = sound->effectPlayerList->childCount();
  for (int i = 0; i < players; ++i) sound->EffectPlay(SoundEffect::Open);
  // With every player busy the new effect is dropped and cuts none of them off, so all still hold
  // the Open clip.
  sound->EffectPlay(SoundEffect::Close);
  for (int i = 0; i < players; ++i) EXPECT_EQ(Player(i).clip, sound->effectList[ToInt(SoundEffect::Open)]);
}

TEST_F(Sound, MusicFollowsTheScreenAndItsOwnSwitch) {
  // Neither an unready game nor a muted sound switch holds the music back, unlike the effects.
  ready = false;
  engine().preferences().SetInt(SoundManager::kSoundSetting, 0);
  for (bool battle : {false, true}) {
    inBattle = battle;
    sound->BgmUpdate();
    EXPECT_TRUE(sound->bgmPlayer->isPlaying() && sound->bgmPlayer->loop);
    EXPECT_THAT(sound->bgmPlayer->clip->path, testing::EndsWith(battle ? "BgmBattle" : "BgmMain"));
  }

  engine().preferences().SetInt(SoundManager::kMusicSetting, 0);
  // The switch is read on the update, which also stops music that is already playing.
  sound->BgmUpdate();
  EXPECT_FALSE(sound->bgmPlayer->isPlaying());
}

}  // namespace
}  // namespace tb
