// The sound device. It stays closed, and every call does nothing, unless a program with a window opens it.
#pragma once

#include <memory>

#include "engine/engine.hpp"

namespace tb {

class AudioSource;

class AudioOutput : public System {
 public:
  AudioOutput();
  ~AudioOutput() override;

  /// False when the machine has no device: the game then runs silent.
  bool Open();
  /// Silence while the game is in the background.
  void SetSuspended(bool suspended);
  /// How many sources the device is playing.
  int playingCount() const;

  /// From the beginning, or from where it was paused.
  void Play(const AudioSource& source);
  void Pause(const AudioSource& source);
  void Stop(const AudioSource& source);

  /// Lets go of the sounds that have ended.
  void Layout() override;

 private:
  struct Device;
  std::unique_ptr<Device> device_;
};

}  // namespace tb
