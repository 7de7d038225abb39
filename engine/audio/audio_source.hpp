// Sounds in the scene. A source keeps its own clock, so the game behaves the same with no sound device.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.hpp"

namespace tb {

struct FieldText;

/// A sound, found by resource path. A cheap value that stays valid for as long as the engine runs.
class AudioClip {
 public:
  struct Info {
    std::string path;
    /// What the build has made of the recipe.
    std::string file;
    float seconds = 0;
  };

  AudioClip() = default;
  /// Empty when there is no such sound.
  static AudioClip Find(std::string_view path);
  /// The same, but an absent one counts as a problem.
  static AudioClip Load(std::string_view path);

  explicit operator bool() const { return info_ != nullptr; }
  const Info* operator->() const { return info_; }
  bool operator==(const AudioClip&) const = default;

 private:
  const Info* info_ = nullptr;
};

void ReadField(const FieldText& from, AudioClip& to);

/// Plays one clip at a time, in real time. Deactivating its node stops it.
class AudioSource : public Component {
 public:
  static void Describe(Schema<AudioSource>& schema);

  /// From the beginning, or from where it was paused.
  void Play();
  void Pause();
  void Stop();
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override { Stop(); }

  // Read by `Play`.
  AudioClip clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  /// Plays whenever the node is activated.
  bool playOnAwake = false;

 private:
  enum class State { Stopped, Playing, Paused };

  State state_ = State::Stopped;
  double endsAt_ = 0;
  double pausedAt_ = 0;
};

}  // namespace tb
