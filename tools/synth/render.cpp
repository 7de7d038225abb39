/*
 * Sums the notes into one mix, adds the room, then folds the tail into a loop or trims the quiet
 * end, scales the peak to the score's level, and packs samples as WAV bytes. The room comes before
 * the fold so that its echoes wrap round to the loop's start, and the scaling comes last because
 * the earlier steps change the peak. The dice start from their default seed, so a score renders
 * the same each time.
 */
#include "tools/synth/render.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

#include "engine/audio/sound_format.hpp"

namespace tb::synth {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kRoomTailSeconds = 1;
/// Of the peak. A sound that ends is cut where it stays below this.
constexpr float kInaudible = 0.002f;

std::size_t Samples(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

/// From 0 to 1 with no corner at either end, which would click.
double Ramp(double share) { return share >= 1 ? 1 : 0.5 - 0.5 * std::cos(std::max(share, 0.0) * kTurn / 2); }

/// A sawtooth whose jump is rounded over one sample, so that high notes do not alias.
double Saw(double phase, double step) {
  phase -= std::floor(phase);
  // With a step of 0.1, phase 0.95 gives 0.9 - 0.25 = 0.65 and phase 0.05 gives -0.9 + 0.25 =
  // -0.65, so the jump passes through 0 at the turn.
  const double after = std::max(0.0, 1 - phase / step), before = std::max(0.0, 1 - (1 - phase) / step);
  return 2 * phase - 1 + after * after - before * before;
}

class Oscillator {
 public:
  explicit Oscillator(std::minstd_rand& dice) : dice_(dice) {}

  /// `step` is the pitch in turns a sample; `shift` bends the phase.
  double Next(Wave wave, double step, double shift) {
    // The phase is summed up and not worked out from the time, so slide and vibrato bend the pitch
    // without a break in the wave.
    const double at = (phase += step) + shift;
    switch (wave) {
      case Wave::Sine:
        return std::sin(kTurn * at);
      case Wave::Triangle:
        return 4 * std::abs(at - std::floor(at) - 0.5) - 1;
      case Wave::Square:
        // Two saws half a turn apart cancel to a flat -0.5 and then 0.5, and keep their rounded
        // jumps.
        return 0.5 * (Saw(at, step) - Saw(at + 0.5, step));
      case Wave::Saw:
        return 0.7 * Saw(at, step);
      case Wave::Noise:
        break;
    }
    // A state-variable band-pass, made about as loud at every pitch.
    const double tuning = std::min(2 * std::sin(kTurn / 2 * step), 1.0);
    const double hiss = 2.0 * static_cast<double>(dice_()) / std::minstd_rand::max() - 1;
    low_ += tuning * band_;
    band_ += tuning * (hiss - low_ - band_);
    return band_ / std::sqrt(tuning);
  }

  double phase = 0;

 private:
  std::minstd_rand& dice_;
  double low_ = 0, band_ = 0;
};

void AddNote(std::vector<float>& mix, const Note& note, std::minstd_rand& dice) {
  const Voice& voice = note.voice;
  // The release follows the note's own seconds: the last ramp stays at 1 until they are over, then
  // falls to 0.
  const double length = note.seconds + voice.release;
  // A factor of 1 passes the wave unchanged, which is how a lowpass of 0 switches the filter off.
  const double smoothing = voice.lowpass > 0 ? 1 - std::exp(-kTurn * voice.lowpass / kSampleRate) : 1;
  const std::size_t first = Samples(note.start), count = Samples(length);
  mix.resize(std::max(mix.size(), first + count));

  Oscillator oscillator(dice);
  double once = 0, twice = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    const double body = voice.sustain + (1 - voice.sustain) * std::exp(-time / voice.decay);
    const double key =
        note.key + voice.slide * time / length + voice.vibrato * std::sin(kTurn * voice.vibratoRate * time);
    // The bend shrinks with `body`, so the tone gets plainer as it fades.
    const double shift = voice.bend * body * std::sin(kTurn * voice.overtone * oscillator.phase) / kTurn;
    once += smoothing *
            (oscillator.Next(voice.wave, 440 * std::exp2((key - 69) / 12) / kSampleRate, shift) - once);
    // Key 69 is 440 Hz and 12 keys double it, so 81 is 880 Hz. This second pass makes the lowpass
    // steeper.
    twice += smoothing * (once - twice);
    mix[first + i] += static_cast<float>(twice * voice.gain * body * Ramp(time / voice.attack) *
                                         Ramp((length - time) / voice.release));
  }
}

/// Echoes between a few walls of unlike distance, each duller than the last.
void AddRoom(std::vector<float>& mix, float share) {
  mix.resize(mix.size() + Samples(kRoomTailSeconds));
  // Copied after the mix has grown, so the walls echo the dry sound and its silent tail, not one
  // another.
  const std::vector<float> dry = mix;
  for (const double seconds : {0.0297, 0.0371, 0.0411, 0.0437, 0.0531, 0.0673}) {
    std::vector<float> line(Samples(seconds));
    float dulled = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
      float& slot = line[i % line.size()];
      // The slot still holds what went in one line length ago, so it must be read before it is
      // overwritten. Feeding back 0.62 makes the echoes die away.
      dulled += 0.5f * (slot - dulled);
      mix[i] += share * 0.3f * dulled;
      slot = dry[i] + 0.62f * dulled;
    }
  }
}

float PeakOf(const std::vector<float>& samples) {
  // max returns the sample itself with its sign, hence the outer abs. The list must not be empty.
  return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

}  // namespace

std::vector<float> Render(const Score& score) {
  std::vector<float> mix;
  std::minstd_rand dice;
  for (const Note& note : score.notes) AddNote(mix, note, dice);
  if (score.room > 0) AddRoom(mix, score.room);

  if (const std::size_t loop = Samples(score.loopSeconds)) {
    // With a loop of 4 samples and a mix of 6, samples 4 and 5 are added to 0 and 1. A mix shorter
    // than the loop is filled up with silence by the resize.
    for (std::size_t i = loop; i < mix.size(); ++i) mix[i % loop] += mix[i];
    mix.resize(loop);
  } else {
    // The loop ends at the peak at the latest, as that is not below its own fraction.
    for (const float floor = kInaudible * PeakOf(mix); std::abs(mix.back()) < floor;) mix.pop_back();
  }
  const float gain = score.level / PeakOf(mix);
  for (float& sample : mix) sample *= gain;
  return mix;
}

std::string ToWav(const std::vector<float>& samples) {
  std::string file;
  const auto put = [&file](std::size_t number, int bytes) {
    // Lowest byte first, as WAV wants it. A negative sample wraps when made unsigned, and its low
    // bytes are its two's complement: -1 becomes ff ff.
    for (int i = 0; i < bytes; ++i) file.push_back(static_cast<char>(number >> 8 * i));
  };
  const std::size_t dataBytes = samples.size() * kSampleBytes;
  file += "RIFF";
  // The size leaves out the first 8 bytes, the tag and this number.
  put(kWavHeaderBytes - 8 + dataBytes, 4);
  file += "WAVEfmt ";
  put(16, 4);  // The length of what follows.
  put(1, 2);   // Plain samples.
  put(1, 2);   // One channel.
  put(kSampleRate, 4);
  put(kSampleRate * kSampleBytes, 4);
  put(kSampleBytes, 2);
  put(8 * kSampleBytes, 2);
  file += "data";
  put(dataBytes, 4);
  // Without the clamp, a level above 1 would wrap loud samples round to the opposite sign.
  for (const float sample : samples)
    put(std::lround(std::clamp(sample, -1.f, 1.f) * INT16_MAX), kSampleBytes);
  return file;
}

}  // namespace tb::synth
