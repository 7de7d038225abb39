// The commands that draw.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/draw/renderer.hpp"
#include "tools/driver/commands.hpp"

namespace tb::driver {
namespace {

/// Sets the phone's screen between the bars that a window of another shape would have.
Bitmap InWindow(const Bitmap& screen, glm::ivec2 windowSize) {
  const glm::ivec2 corner = PhoneShape(windowSize).corner;
  Bitmap window(windowSize);
  // Copied row by row, because a row of the window may be longer than one of the screen. The
  // screen, moved by the corner, must fit inside the window.
  for (int y = 0; y < screen.size().y; ++y) {
    std::copy_n(&screen.at(0, y), screen.size().x, &window.at(corner.x, corner.y + y));
  }
  return window;
}

Json ShotCommand(Driver& driver, Arguments& arguments) {
  const std::filesystem::path file = arguments.Rest("a file");
  // A plain file name has an empty parent path, which is no folder that could be made.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  // The drawing has the phone's size, not the window's; InWindow adds the bars afterwards.
  driver.renderer().Draw(driver.phone().size);
  InWindow(driver.renderer().ReadPixels(), driver.options().size).SavePng(file);
  return file.string();
}

// Takes the nearest rank, rounded up, so each figure is a sample that was really measured. With 50
// frames, p50 is (2500 + 99) / 100 = 25, the 25th smallest, and p99 is (4950 + 99) / 100 = 50, the
// slowest. The list must not be empty, or the rank would be 0 and the index below it out of range;
// BenchCommand checks that first.
Json Percentiles(const std::vector<FrameTime>& frames, double (*measure)(const FrameTime&)) {
  std::vector<double> samples(frames.size());
  std::ranges::transform(frames, samples.begin(), measure);
  std::ranges::sort(samples);
  const auto at = [&](std::size_t percent) {
    const std::size_t rank = (samples.size() * percent + 99) / 100;
    return std::round(samples[rank - 1] * 100) / 100;
  };
  return {{"p50", at(50)}, {"p99", at(99)}, {"max", at(100)}};
}

// The second number in statm is the resident size in pages: 25600 pages of 4096 bytes give 100. If
// the file cannot be read, the result is 0.
long ResidentMegabytes() {
  long total = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return resident * sysconf(_SC_PAGESIZE) >> 20;
}

/// "bench N" measures N frames of its own; "bench start" and "bench end" those of the commands between them.
Json BenchCommand(Driver& driver, Arguments& arguments) {
  const std::string_view what = arguments.Word("a number of frames, start or end");
  if (what != "end") {
    const int count = what == "start" ? 0 : Arguments(what).Count("a number of frames, start or end");
    // Starts an empty list and drops any that an earlier "bench start" left open.
    driver.frameTimes.emplace();
    if (what == "start") return {};
    for (int frame = 0; frame < count; ++frame) driver.Step();
  }
  // Taking the list out also leaves the driver without one. An "end" with no "start" before it
  // yields an empty list here and fails below, as does "bench 0".
  const std::vector<FrameTime> frames =
      std::exchange(driver.frameTimes, std::nullopt).value_or(std::vector<FrameTime>());
  if (frames.empty()) throw Failure("there is nothing to measure in no frames");
  return {{"update", Percentiles(frames, [](const FrameTime& frame) { return frame.update; })},
          {"draw", Percentiles(frames, [](const FrameTime& frame) { return frame.draw; })},
          {"frame", Percentiles(frames, [](const FrameTime& frame) { return frame.update + frame.draw; })},
          {"rssMb", ResidentMegabytes()}};
}

}  // namespace

void AddPictureCommands(Driver& driver) {
  driver.commands.insert({{"shot", ShotCommand}, {"bench", BenchCommand}});
}

}  // namespace tb::driver
