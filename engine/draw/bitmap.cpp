/*
 * Turns a picture upside down in place and writes it out as a PNG.
 */
#include "engine/draw/bitmap.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/owned.hpp"

namespace tb {

// Swaps rows from both ends inwards; the middle row of an odd height stays where it is.
void Bitmap::FlipRows() {
  for (int y = 0; y < size_.y / 2; ++y)
    std::swap_ranges(&at(0, y), &at(0, y) + size_.x, &at(0, size_.y - 1 - y));
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  std::vector<Pixel> opaque = pixels_;
  for (Pixel& pixel : opaque) pixel.a = 255;
  // The surface borrows the pixels of `opaque`, which is declared first and so outlives it.
  const Owned<SDL_Surface, SDL_FreeSurface> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(opaque.data(), size_.x, size_.y, 32,
                                         size_.x * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
  }
}

}  // namespace tb
