// A picture, found by resource path: "_game/Icon/Gold" is data/_game/Icon/Gold.svg. A path with a .portrait
// file in its place is rendered from a model.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.hpp"

namespace tb {

/// A cheap value that stays valid for as long as the engine runs. The default one is empty.
class Sprite {
 public:
  enum class Kind { Svg, Portrait };

  struct Info {
    std::string path;
    /// The file's full name.
    std::string file;
    Kind kind = Kind::Svg;
    /// In screen units: the root element's width and height (256 each for a portrait that gives none).
    Vec2 size{0};
    /// Left, top, right and bottom of the nine-slice frame, from the root's data-slice; all 0 without one.
    Vec4 slice{0};
  };

  Sprite() = default;
  /// Empty when there is no such file. Throws AssetError when there is a broken one.
  static Sprite Find(std::string_view path);
  /// For a sprite that should be there: an absent or broken one is empty and counts as a problem.
  static Sprite Load(std::string_view path);

  explicit operator bool() const { return info_ != nullptr; }
  /// Its address tells sprites apart.
  const Info* info() const { return info_; }
  const Info* operator->() const { return info_; }
  bool operator==(const Sprite&) const = default;

 private:
  explicit Sprite(const Info* info) : info_(info) {}

  const Info* info_ = nullptr;
};

}  // namespace tb
