// A picture in memory.
#pragma once

#include <filesystem>
#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec2.hpp>
#include <vector>

namespace tb {

/// RGBA, top row first, colours premultiplied by their alpha.
class Bitmap {
 public:
  using Pixel = glm::u8vec4;

  Bitmap() = default;
  explicit Bitmap(glm::ivec2 size, Pixel fill = Pixel(0))
      : size_(size), pixels_(static_cast<std::size_t>(size.x * size.y), fill) {}

  glm::ivec2 size() const { return size_; }
  bool empty() const { return pixels_.empty(); }
  Pixel* data() { return pixels_.data(); }
  const Pixel* data() const { return pixels_.data(); }
  Pixel& at(int x, int y) { return pixels_[y * size_.x + x]; }
  const Pixel& at(int x, int y) const { return pixels_[y * size_.x + x]; }

  /// GL hands its pictures over bottom row first.
  void FlipRows();
  /// Writes the colours as an opaque picture. Throws std::runtime_error when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

 private:
  glm::ivec2 size_{};
  std::vector<Pixel> pixels_;
};

}  // namespace tb
