#pragma once

#include <string>
#include <vector>

#include "tools/synth/score.hpp"

namespace tb::synth {

/// One channel of samples from -1 to 1, at the rate of the engine's sound files.
std::vector<float> Render(const Score& score);
/// The contents of a 16-bit WAV file.
std::string ToWav(const std::vector<float>& samples);

}  // namespace tb::synth
