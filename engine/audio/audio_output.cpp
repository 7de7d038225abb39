/*
 * Plays sources through OpenAL, giving each one a voice of its own and sharing one buffer between
 * sources that use the same file. `Open` must succeed first: until then `device_` is null and the
 * other calls return at once. `Play` creates or resumes a voice, and `Stop` deletes it. `Layout`
 * collects the voices that have run out, so it has to be called regularly to free them.
 */
#include "engine/audio/audio_output.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <map>

#include "engine/assets/files.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/sound_format.hpp"
#include "engine/core/log.hpp"
#include "engine/core/owned.hpp"

namespace tb {
namespace {

// Starts as stopped, so a failed query reads as a sound that has ended.
ALint StateOf(ALuint voice) {
  ALint state = AL_STOPPED;
  alGetSourcei(voice, AL_SOURCE_STATE, &state);
  return state;
}

}  // namespace

struct AudioOutput::Device {
  ~Device() {
    // Voices go before buffers, because OpenAL refuses to delete a buffer that a source still
    // uses. The context is released last, since the deletions need it current.
    for (const auto& [source, voice] : voices) alDeleteSources(1, &voice);
    for (const auto& [file, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
  }

  ALuint BufferOf(const std::string& file) {
    // The entry is made before the file is read. A file that fails keeps buffer 0, so it is
    // neither read nor logged again.
    const auto [entry, isNew] = buffers.try_emplace(file, 0);
    if (!isNew) return entry->second;
    const std::string wav = ReadFile(file).value_or("");
    if (wav.size() <= kWavHeaderBytes) {
      Log::Error("Cannot read the sound {}", file);
      return 0;
    }
    alGenBuffers(1, &entry->second);
    alBufferData(entry->second, AL_FORMAT_MONO16, wav.data() + kWavHeaderBytes,
                 static_cast<ALsizei>(wav.size() - kWavHeaderBytes), kSampleRate);
    return entry->second;
  }

  Owned<ALCdevice, alcCloseDevice> card{alcOpenDevice(nullptr)};
  Owned<ALCcontext, alcDestroyContext> context{card ? alcCreateContext(card.get(), nullptr) : nullptr};
  std::map<std::string, ALuint> buffers;
  /// A source has a voice only while it plays or is paused, since a device has few of them.
  std::map<const AudioSource*, ALuint> voices;
};

AudioOutput::AudioOutput() = default;
AudioOutput::~AudioOutput() = default;

bool AudioOutput::Open() {
  device_ = std::make_unique<Device>();
  if (device_->context && alcMakeContextCurrent(device_->context.get())) return true;
  Log::Warning("There is no sound device: the game runs silent");
  // Back to null, the state that the other methods check for.
  device_.reset();
  return false;
}

void AudioOutput::SetSuspended(bool suspended) {
  if (device_) (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device_->card.get());
}

int AudioOutput::playingCount() const {
  if (!device_) return 0;
  return static_cast<int>(std::ranges::count(device_->voices, AL_PLAYING,
                                             [](const auto& entry) { return StateOf(entry.second); }));
}

void AudioOutput::Play(const AudioSource& source) {
  if (!device_) return;
  // Only a paused voice continues; one that is playing or has ended is replaced below.
  if (const auto held = device_->voices.find(&source);
      held != device_->voices.end() && StateOf(held->second) == AL_PAUSED) {
    return alSourcePlay(held->second);
  }
  Stop(source);
  ALuint voice = 0;
  alGenSources(1, &voice);
  // The voice stays 0 when the device can give no more. The source is then silent and gets no
  // entry.
  if (!voice) return;
  device_->voices[&source] = voice;
  // The clip must not be empty here; `AudioSource::Play` checks that. With buffer 0 the voice
  // stops as soon as it is played, and `Layout` removes it.
  alSourcei(voice, AL_BUFFER, static_cast<ALint>(device_->BufferOf(source.clip->file)));
  alSourcei(voice, AL_LOOPING, source.loop);
  alSourcef(voice, AL_GAIN, source.volume);
  alSourcef(voice, AL_PITCH, source.pitch);
  alSourcePlay(voice);
}

void AudioOutput::Pause(const AudioSource& source) {
  if (device_ && device_->voices.contains(&source)) alSourcePause(device_->voices.at(&source));
}

void AudioOutput::Stop(const AudioSource& source) {
  if (!device_) return;
  if (const auto held = device_->voices.extract(&source)) alDeleteSources(1, &held.mapped());
}

void AudioOutput::Layout() {
  if (!device_) return;
  // Paused voices stay, and a looping one does not end by itself.
  std::erase_if(device_->voices, [](const auto& entry) {
    const bool ended = StateOf(entry.second) == AL_STOPPED;
    if (ended) alDeleteSources(1, &entry.second);
    return ended;
  });
}

}  // namespace tb
