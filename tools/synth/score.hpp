// A sound as its recipe describes it: voices, and the notes that they play. docs/sound.md has the format.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.hpp"

namespace tb::synth {

/// Noise is a band of hiss around the note's pitch.
enum class Wave { Sine, Triangle, Square, Saw, Noise };
constexpr auto EnumNames(Wave) { return Names("sine", "triangle", "square", "saw", "noise"); }

/// An instrument. Times are in seconds, intervals in semitones.
struct Voice {
  Wave wave = Wave::Sine;
  float gain = 1;
  float attack = 0.004f, decay = 0.2f, sustain = 0, release = 0.04f;
  /// How far the pitch moves over the note.
  float slide = 0;
  float vibrato = 0, vibratoRate = 5.5f;
  /// A second oscillator at this multiple of the pitch bends the first by `bend`, and fades as the note does.
  float overtone = 1, bend = 0;
  /// In hertz; 0 for none.
  float lowpass = 0;
};

struct Note {
  Voice voice;
  double start, seconds;
  /// As on a keyboard: 69 is the A at 440 Hz.
  float key;
};

struct Score {
  std::vector<Note> notes;
  /// The highest sample, of 1.
  float level = 0.5f;
  /// The share of reverberation.
  float room = 0;
  /// A loop is exactly this long, and what rings on past its end sounds at its start. 0 for a sound that
  /// ends.
  double loopSeconds = 0;
};

/// Throws std::runtime_error with the file and the line of a mistake.
Score ReadScore(std::string_view file, std::string_view text);

}  // namespace tb::synth
