// The commands that draw.
#include <unistd.h>

#include <algorithm>
#include <chrono>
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
  for (int y = 0; y < screen.size().y; ++y) {
    std::copy_n(&screen.at(0, y), screen.size().x, &window.at(corner.x, corner.y + y));
  }
  return window;
}

Json ShotCommand(Driver& driver, Arguments& arguments) {
  const std::filesystem::path file = arguments.Rest("a file");
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  driver.renderer().Draw(driver.phone().size);
  InWindow(driver.renderer().ReadPixels(), driver.options().size).SavePng(file);
  return file.string();
}

double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Json Percentiles(std::vector<double> samples) {
  std::ranges::sort(samples);
  const auto at = [&](std::size_t percent) {
    const std::size_t rank = (samples.size() * percent + 99) / 100;
    return std::round(samples[rank - 1] * 100) / 100;
  };
  return {{"p50", at(50)}, {"p99", at(99)}, {"max", at(100)}};
}

long ResidentMegabytes() {
  long total = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return resident * sysconf(_SC_PAGESIZE) >> 20;
}

Json BenchCommand(Driver& driver, Arguments& arguments) {
  const int frames = arguments.Count("a number of frames");
  if (frames == 0) throw Failure("there is nothing to measure in no frames");
  Renderer& renderer = driver.renderer();
  std::vector<double> update, draw;
  for (int frame = 0; frame < frames; ++frame) {
    update.push_back(Milliseconds([&] { driver.Step(); }));
    draw.push_back(Milliseconds([&] {
      renderer.Draw(driver.phone().size);
      renderer.WaitUntilDrawn();
    }));
  }
  return {{"update", Percentiles(update)}, {"draw", Percentiles(draw)}, {"rssMb", ResidentMegabytes()}};
}

}  // namespace

void AddPictureCommands(Driver& driver) {
  driver.commands.insert({{"shot", ShotCommand}, {"bench", BenchCommand}});
}

}  // namespace tb::driver
