// The one form that the game's sound files have: WAV with one channel of 16-bit samples.
#pragma once

namespace tb {

inline constexpr int kSampleRate = 44100;
inline constexpr int kSampleBytes = 2;
inline constexpr int kWavHeaderBytes = 44;

}  // namespace tb
