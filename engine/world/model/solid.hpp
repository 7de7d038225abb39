// The bare geometry of a model's primitives: points and triangles, before colour and light.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/math.hpp"

namespace tb {

/// Triangles that share their corners, counter-clockwise as seen from outside.
struct Solid {
  struct Point {
    Vec3 position;
    float blend = 0;  ///< 0 takes the primitive's first colour, 1 its second.
  };

  int Add(Vec3 position, float blend = 0);
  /// A triangle that names a point twice is left out, so quads may collapse at a pole.
  void Triangle(int a, int b, int c);
  void Quad(int a, int b, int c, int d);

  std::vector<Point> points;
  std::vector<std::array<int, 3>> triangles;
};

namespace solid {

/// Turns a profile of (radius, y), listed from the bottom up, about the y axis.
Solid Lathe(std::span<const Vec2> profile, int sides, bool closedProfile = false);
/// A box about the origin. `bevel` cuts its edges and corners.
Solid Box(Vec3 size, float bevel);
/// A polygon in the x-y plane, given a thickness along z.
Solid Plate(std::span<const Vec2> polygon, float depth);
/// A round hose through the points, with one width for each.
Solid Tube(std::span<const Vec3> spine, std::span<const float> widths, int sides);
/// A level strip through the points with round ends, facing up. Blends from the middle to the edges.
Solid Ribbon(std::span<const Vec3> spine, float width, int endSides);
/// A sheet 1 across in the x-y plane, facing +z. Blends from the centre to the rim, or across a ring.
Solid Disc(int sides, float hole = 0);
/// A polygon as a sheet in the x-y plane, facing +z.
Solid Sheet(std::span<const Vec2> polygon);

/// Splits every triangle in four.
void Subdivide(Solid& solid);
/// Makes the colour blend run from the lowest point to the highest.
void BlendUpward(Solid& solid);

}  // namespace solid
}  // namespace tb
