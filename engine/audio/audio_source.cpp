/*
 * Finds sounds by path and runs the clock of each source. `Find` measures a file once and keeps
 * the result in the engine's `KnownClips`, to which the clips point. A source works out when its
 * sound will end and answers `isPlaying` from that time, while `AudioOutput` is merely told what
 * to do.
 */
#include "engine/audio/audio_source.hpp"

#include <filesystem>
#include <map>

#include "engine/assets/files.hpp"
#include "engine/assets/schema.hpp"
#include "engine/audio/audio_output.hpp"
#include "engine/audio/sound_format.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "engine/time.hpp"

namespace tb {
namespace {

// Clips hold pointers to these entries. A map does not move its entries when it grows, so they
// must only ever be added, not erased.
struct KnownClips : System {
  std::map<std::string, AudioClip::Info, std::less<>> byPath;
};

}  // namespace

AudioClip AudioClip::Find(std::string_view path) {
  auto& known = Engine::Current().system<KnownClips>().byPath;
  auto entry = known.find(path);
  if (entry == known.end()) {
    const std::string file = fmt::format("{}/{}.wav", FolderBesideProgram("sounds"), path);
    std::error_code error;
    const auto bytes = std::filesystem::file_size(file, error);
    // A missing file is not remembered, so the next call looks on the disk again.
    if (error) return {};
    // A file of 88244 bytes has 88200 bytes of samples, which is 88200 / (2 * 44100) = 1 second.
    const float seconds = (static_cast<float>(bytes) - kWavHeaderBytes) / (kSampleBytes * kSampleRate);
    entry = known.emplace(path, Info{std::string(path), file, seconds}).first;
  }
  AudioClip clip;
  clip.info_ = &entry->second;
  return clip;
}

AudioClip AudioClip::Load(std::string_view path) {
  const AudioClip clip = Find(path);
  if (!clip) Problems::Report(fmt::format("Missing sound {}", path));
  return clip;
}

void ReadField(const FieldText& from, AudioClip& to) {
  to = AudioClip::Find(from.text);
  if (!to) from.Fail("a sound that exists");
}

void AudioSource::Describe(Schema<AudioSource>& schema) {
  schema.Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::Play() {
  if (!clip || !isLive()) return;
  // A resumed sound gets the time it had left: due at 10 and paused at 7, it ends at 23 when
  // resumed at 20. A new one of 3 seconds at pitch 1.5 lasts 2.
  endsAt_ = Time::real() + (state_ == State::Paused ? endsAt_ - pausedAt_ : clip->seconds / pitch);
  state_ = State::Playing;
  engine().system<AudioOutput>().Play(*this);
}

void AudioSource::Pause() {
  if (!isPlaying()) return;
  pausedAt_ = Time::real();
  state_ = State::Paused;
  engine().system<AudioOutput>().Pause(*this);
}

void AudioSource::Stop() {
  // Only a source that was playing or paused reaches the device, so stopping twice is harmless.
  if (std::exchange(state_, State::Stopped) != State::Stopped) engine().system<AudioOutput>().Stop(*this);
}

// The state stays `Playing` after the sound runs out; the clock decides, except for a loop.
bool AudioSource::isPlaying() const { return state_ == State::Playing && (loop || Time::real() < endsAt_); }

}  // namespace tb
