#include "engine/audio/audio_source.hpp"

#include <map>

#include "engine/assets/schema.hpp"
#include "engine/engine.hpp"
#include "engine/time.hpp"

namespace tb {
namespace {

struct KnownClips : System {
  std::map<std::string, AudioClip::Info, std::less<>> byPath;
};

}  // namespace

AudioClip AudioClip::Load(std::string_view path) {
  AudioClip clip;
  clip.info_ = &Engine::Current()
                    .system<KnownClips>()
                    .byPath.emplace(path, Info{std::string(path), 0.3f})
                    .first->second;
  return clip;
}

void ReadField(const FieldText& from, AudioClip& to) { to = AudioClip::Load(from.text); }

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
  endsAt_ = Time::real() + (state_ == State::Paused ? endsAt_ - pausedAt_ : clip->seconds / pitch);
  state_ = State::Playing;
}

void AudioSource::Pause() {
  if (!isPlaying()) return;
  pausedAt_ = Time::real();
  state_ = State::Paused;
}

void AudioSource::Stop() { state_ = State::Stopped; }

bool AudioSource::isPlaying() const { return state_ == State::Playing && (loop || Time::real() < endsAt_); }

}  // namespace tb
