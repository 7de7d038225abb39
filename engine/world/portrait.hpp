// A picture taken of a model, which the interface shows like any other sprite:
//
//   <portrait model="_game/Models/Heroes/hero0" centre="0 1 0" span="2" turn="20" pitch="20"/>
#pragma once

#include <string>

#include "engine/core/math.hpp"

namespace tb {

struct ModelFile;

struct Portrait {
  /// Takes the sprite's resource path. Throws AssetError.
  static Portrait Read(const std::string& path);

  const ModelFile* model = nullptr;
  /// The point of the model in the middle of the picture.
  Vec3 centre{0, 1, 0};
  /// The picture's height in the model's units.
  float span = 2;
  /// Degrees by which the model turns to the viewer's right, and by which the viewer looks down.
  float turn = 0;
  float pitch = 20;
};

}  // namespace tb
