/*
 * Checks the shipped sounds by their samples, the score language they are written in and the count
 * of sources playing on the device. Measured reduces a clip's WAV file to a few figures, which the
 * first two tests hold against limits and against each other. The score test renders a short text
 * directly, and the device test uses a null driver, so no sound hardware is needed.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "common/sound_manager.hpp"
#include "engine/assets/files.hpp"
#include "engine/audio/audio_output.hpp"
#include "engine/audio/sound_format.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tools/synth/render.hpp"

namespace tb {
namespace {

// Figures are fractions of full scale: a sample of 16384 counts as 0.5. Loudness and usualStep are
// root mean squares, of the samples and of the differences between neighbours. The clip must hold
// at least one sample, as front and back are read.
struct Measured {
  explicit Measured(const AudioClip& clip) {
    const std::string wav = ReadFile(clip->file).value().substr(kWavHeaderBytes);
    std::vector<std::int16_t> samples(wav.size() / kSampleBytes);
    std::memcpy(samples.data(), wav.data(), wav.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
      peak = std::max(peak, std::abs(samples[i]) / 32768.0);
      loudness += std::pow(samples[i] / 32768.0, 2);
      if (i > 0) usualStep += std::pow((samples[i] - samples[i - 1]) / 32768.0, 2);
    }
    loudness = std::sqrt(loudness / static_cast<double>(samples.size()));
    usualStep = std::sqrt(usualStep / static_cast<double>(samples.size()));
    first = samples.front() / 32768.0;
    last = samples.back() / 32768.0;
  }

  double peak = 0, loudness = 0, usualStep = 0, first, last;
};

using SoundTest = EngineFixture;

TEST_F(SoundTest, NoSoundClipsClicksOrHasASeam) {
  int count = 0;
  for (const std::filesystem::path& recipe :
       std::filesystem::directory_iterator(ShippedDataFolder() + "/_game/Sound")) {
    SCOPED_TRACE(recipe);
    const Measured sound(AudioClip::Load("_game/Sound/" + recipe.stem().string()));
    EXPECT_THAT(sound.peak, testing::AllOf(testing::Gt(0.1), testing::Lt(0.8)));
    // A loop jumps from its last sample to its first, so that jump may be at most about as large
    // as the steps inside the sound. Other sounds must begin and end near silence: 0.005 is about
    // 164 of 32768, for both ends together.
    if (synth::ReadScore("", *ReadFile(recipe)).loopSeconds > 0) {
      EXPECT_LT(std::abs(sound.first - sound.last), 3 * sound.usualStep);
    } else {
      EXPECT_LT(std::abs(sound.first) + std::abs(sound.last), 0.005);
    }
    ++count;
  }
  // Also fails when the folder is empty or holds no more than the effects, in which case the loop
  // would have proved too little.
  EXPECT_GT(count, kEnumCount<SoundEffect>);
}

TEST_F(SoundTest, TheMusicIsLongAndStaysUnderTheEffects) {
  for (const std::string music : {"BgmMain", "BgmBattle"}) {
    const AudioClip clip = AudioClip::Load("_game/Sound/" + music);
    EXPECT_GE(clip->seconds, 45);
    const double loudness = Measured(clip).loudness;
    for (const std::string_view effect : kEnumNames<SoundEffect>) {
      EXPECT_LT(loudness, Measured(AudioClip::Load("_game/Sound/" + std::string(effect))).loudness)
          << music << effect;
    }
  }
}

TEST(SynthTest, ANoteHasItsPitchAndAMistakeItsLine) {
  // A3 is 220 Hz, and raising it by 12 semitones doubles that to 440 Hz.
  const std::vector<float> samples =
      synth::Render(synth::ReadScore("a", "voice v sine sustain=1\nriff r A3:2\nplay v r^12"));
  int rises = 0;
  // Counts the upward crossings of zero in one second of samples, which equals the frequency.
  // Using at() makes a rendering that is too short throw.
  for (int i = 0; i < kSampleRate; ++i) rises += samples.at(i) < 0 && samples.at(i + 1) >= 0;
  EXPECT_NEAR(rises, 440, 1);

  for (const std::string line :
       {"hum 3", "voice v loud=1", "play w C4", "play v H4", "play v C4:long", "play v C4*5"}) {
    EXPECT_THAT([&] { synth::ReadScore("a.sound", "loop 4\nvoice v sine\n" + line); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("a.sound:3: ")))
        << line;
  }
}

TEST_F(SoundTest, TheDeviceFollowsItsSources) {
  // Has to be set before the output opens, as the driver is chosen then.
  setenv("ALSOFT_DRIVERS", "null", 1);
  AudioOutput& output = engine().system<AudioOutput>();
  ASSERT_TRUE(output.Open());
  AudioSource& source = scene().AddChild("beam").Add<AudioSource>();
  source.clip = AudioClip::Load("_game/Sound/Laser");
  source.loop = true;

  source.Play();
  EXPECT_EQ(output.playingCount(), 1);
  source.Pause();
  // Play counts at once, but a pause or a destroyed node is noticed only when the next frame runs.
  RunFrames(1);
  EXPECT_EQ(output.playingCount(), 0);
  source.Play();
  EXPECT_EQ(output.playingCount(), 1);
  source.node().Destroy();
  RunFrames(1);
  EXPECT_EQ(output.playingCount(), 0);
}

}  // namespace
}  // namespace tb
