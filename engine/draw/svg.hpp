// Turns a drawing into pixels.
#pragma once

#include <string>

#include "engine/draw/bitmap.hpp"

namespace tb {

/// The drawing stretched over exactly `size` pixels. Throws AssetError for a missing or broken file.
Bitmap RasterizeSvg(const std::string& file, glm::ivec2 size);

}  // namespace tb
