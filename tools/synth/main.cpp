// Turns a sound's recipe into a WAV file. The build runs it for every recipe.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "tools/synth/render.hpp"

// The try block spans the whole body, so a failure in any step ends in a message and exit code 1.
int main(int argc, char** argv) try {
  if (argc != 3) throw std::runtime_error("usage: tollbastion-synth RECIPE WAV");
  std::ifstream recipe(argv[1]);
  if (!recipe) throw std::runtime_error(std::string("cannot read ") + argv[1]);
  const std::string text(std::istreambuf_iterator<char>(recipe), {});
  const std::string wav = tb::synth::ToWav(tb::synth::Render(tb::synth::ReadScore(argv[1], text)));

  // A bare file name has no parent path until it is made absolute.
  std::filesystem::create_directories(std::filesystem::absolute(argv[2]).parent_path());
  // Flushing inside the test catches a write that fails only when the buffer is emptied.
  if (!(std::ofstream(argv[2], std::ios::binary) << wav << std::flush))
    throw std::runtime_error(std::string("cannot write ") + argv[2]);
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
