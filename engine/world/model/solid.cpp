/*
 * Generates triangle meshes from profiles, outlines and spines. Round shapes and boxes are stacks
 * of rings, lists of point indices that Join stitches together, while filled outlines are cut up
 * by ear clipping. Corners run counter-clockwise as seen from the side a face looks to, so the
 * order of rings and corners matters throughout. Blends are set point by point for tubes, ribbons
 * and discs, and by height at the end for the rest.
 */
#include "engine/world/model/solid.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <numeric>
#include <utility>

namespace tb {

int Solid::Add(Vec3 position, float blend) {
  points.push_back({position, blend});
  return static_cast<int>(points.size()) - 1;
}

void Solid::Triangle(int a, int b, int c) {
  // Quads against a ring shrunk to one point lose a triangle here, so tips and caps need no code
  // of their own. Indices are compared, not positions.
  if (a != b && b != c && a != c) triangles.push_back({a, b, c});
}

void Solid::Quad(int a, int b, int c, int d) {
  Triangle(a, b, c);
  Triangle(a, c, d);
}

namespace solid {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kTiny = 1e-5f;

using Ring = std::vector<int>;

/// A circle of points about `centre`; a single point when it has no radius. Its first side faces `front`.
Ring AddRing(Solid& solid, Vec3 centre, Vec3 right, Vec3 front, float radius, int sides, float blend = 0) {
  // The one index is repeated `sides` times, so the ring still pairs up with a full one in Join.
  if (radius < kTiny) return Ring(sides, solid.Add(centre, blend));
  Ring ring;
  for (int i = 0; i < sides; ++i) {
    // The half step centres a side on `front`: four sides put points at -45, 45, 135 and 225
    // degrees.
    const float angle = kTurn * (i - 0.5f) / sides;
    ring.push_back(solid.Add(centre + radius * (right * std::sin(angle) + front * std::cos(angle)), blend));
  }
  return ring;
}

// Both rings need the same length and the same starting side. Faces look outward when the rings
// run counter-clockwise seen from the upper end.
void Join(Solid& solid, const Ring& lower, const Ring& upper) {
  for (size_t i = 0; i < lower.size(); ++i) {
    const size_t next = (i + 1) % lower.size();
    solid.Quad(lower[i], lower[next], upper[next], upper[i]);
  }
}

// Twice the signed area of the triangle: positive for a left turn, zero for three points in a
// line.
float Turning(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

std::vector<Vec2> CounterClockwise(std::span<const Vec2> polygon) {
  std::vector<Vec2> corners(polygon.begin(), polygon.end());
  float area = 0;
  // Triangles fanned from the first corner add up to the signed area even for a hollow outline,
  // since the parts outside count negative.
  for (size_t i = 2; i < corners.size(); ++i) area += Turning(corners[0], corners[i - 1], corners[i]);
  if (area < 0) std::ranges::reverse(corners);
  return corners;
}

/// Ear clipping. A polygon that crosses itself runs out of ears and keeps a hole.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& corners) {
  std::vector<int> left(corners.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<int, 3>> triangles;
  for (size_t i = 0; left.size() >= 3 && i < left.size();) {
    const int a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
    const auto inside = [&](int p) {
      // A corner lying on the edge counts as inside too, so no ear is cut through it.
      return p != a && p != b && p != c && Turning(corners[a], corners[b], corners[p]) >= 0 &&
             Turning(corners[b], corners[c], corners[p]) >= 0 &&
             Turning(corners[c], corners[a], corners[p]) >= 0;
    };
    // An ear must turn left and hold no other remaining corner. A square gives (3, 0, 1), then (3,
    // 1, 2).
    if (Turning(corners[a], corners[b], corners[c]) > 0 && std::ranges::none_of(left, inside)) {
      triangles.push_back({a, b, c});
      left.erase(left.begin() + i);
      // Cutting an ear changes its neighbours' angles, so corners passed over before may be ears
      // now. The loop ends when a whole pass finds none.
      i = 0;
    } else {
      ++i;
    }
  }
  return triangles;
}

Vec3 Heading(std::span<const Vec3> spine, size_t i) {
  // Measured from the neighbour before to the one after, which halves the bend at a joint; the
  // ends use their one neighbour. Coinciding points fall back to +z.
  const Vec3 along = spine[std::min(i + 1, spine.size() - 1)] - spine[i == 0 ? 0 : i - 1];
  return glm::length(along) > kTiny ? glm::normalize(along) : Vec3(0, 0, 1);
}

/// The unit vector nearest to `wish` at right angles to `axis`.
Vec3 Across(Vec3 axis, Vec3 wish) {
  Vec3 across = wish - axis * glm::dot(wish, axis);
  // When `wish` runs along the axis, nothing usable is left of it, so a shuffled copy gives the
  // direction: +z for both yields -x.
  if (glm::length(across) < 0.01f) across = glm::cross(axis, Vec3(wish.y, wish.z, -wish.x));
  return glm::normalize(across);
}

}  // namespace

// The profile should run from bottom to top for the faces to look outward.
Solid Lathe(std::span<const Vec2> profile, int sides, bool closedProfile) {
  Solid solid;
  std::vector<Ring> rings;
  const auto add = [&](float radius, float y) {
    rings.push_back(AddRing(solid, {0, y, 0}, {1, 0, 0}, {0, 0, 1}, radius, sides));
  };
  // An open end away from the axis gets a ring of no radius at its own height, which closes it
  // with a flat cap.
  if (!closedProfile && profile.front().x >= kTiny) add(0, profile.front().y);
  for (const Vec2 point : profile) add(point.x, point.y);
  if (!closedProfile && profile.back().x >= kTiny) add(0, profile.back().y);
  for (size_t i = 1; i < rings.size(); ++i) Join(solid, rings[i - 1], rings[i]);
  if (closedProfile) Join(solid, rings.back(), rings.front());
  BlendUpward(solid);
  return solid;
}

Solid Box(Vec3 size, float bevel) {
  const Vec3 half = size / 2.f;
  // Staying under half of each side keeps opposite bevels from meeting.
  bevel = std::min({bevel, half.x * 0.95f, half.y * 0.95f, half.z * 0.95f});
  Solid solid;
  // A level outline whose corners are cut by `cut`; uncut, each corner's two points are one.
  const auto level = [&](float y, float inset, float cut) {
    Ring ring;
    for (const Vec2 side : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
      const Vec3 corner(side.x * (half.x - inset), y, side.y * (half.z - inset));
      const Vec3 alongX(side.x * cut, 0, 0), alongZ(0, 0, side.y * cut);
      // The outline reaches this corner along x when the signs agree and along z otherwise. Taking
      // that cut first keeps the eight points in order round the box.
      const bool xFirst = side.x == side.y;
      ring.push_back(solid.Add(corner - (xFirst ? alongX : alongZ)));
      ring.push_back(cut > 0 ? solid.Add(corner - (xFirst ? alongZ : alongX)) : ring.back());
    }
    return ring;
  };
  // The end rings are drawn in by the bevel and keep four sharp corners, while the rings between
  // are full size with cut corners. Joining them makes the slanted edges and a triangle at each
  // corner.
  std::vector<Ring> rings{level(-half.y, bevel, 0)};
  if (bevel > 0) {
    rings.push_back(level(bevel - half.y, 0, bevel));
    rings.push_back(level(half.y - bevel, 0, bevel));
  }
  rings.push_back(level(half.y, bevel, 0));
  for (size_t i = 1; i < rings.size(); ++i) Join(solid, rings[i - 1], rings[i]);
  const Ring &bottom = rings.front(), &top = rings.back();
  // Even entries are the four distinct corners. The bottom takes them backwards to face down.
  solid.Quad(bottom[6], bottom[4], bottom[2], bottom[0]);
  solid.Quad(top[0], top[2], top[4], top[6]);
  BlendUpward(solid);
  return solid;
}

Solid Plate(std::span<const Vec2> polygon, float depth) {
  const auto corners = CounterClockwise(polygon);
  Solid solid;
  Ring front, back;
  for (const Vec2 corner : corners) {
    front.push_back(solid.Add({corner, depth / 2}));
    back.push_back(solid.Add({corner, -depth / 2}));
  }
  for (const auto [a, b, c] : Triangulate(corners)) {
    solid.Triangle(front[a], front[b], front[c]);
    // The back uses the same triangles in reverse, so it looks the other way.
    solid.Triangle(back[c], back[b], back[a]);
  }
  Join(solid, back, front);
  BlendUpward(solid);
  return solid;
}

Solid Tube(std::span<const Vec3> spine, std::span<const float> widths, int sides) {
  constexpr float kEndBulge = 0.3f;
  Solid solid;
  std::vector<Ring> rings;
  Vec3 front(0, 0, 1);
  for (size_t i = 0; i < spine.size(); ++i) {
    const Vec3 heading = Heading(spine, i);
    // Carrying the last ring's front along keeps the hose from twisting.
    front = Across(heading, front);
    const auto add = [&](float ahead, float radius) {
      // Blend follows the position in the spine, from 0 at the first point to 1 at the last, so a
      // spine needs at least two points and a width for each.
      const float blend = static_cast<float>(i) / (spine.size() - 1);
      rings.push_back(AddRing(solid, spine[i] + heading * ahead, glm::cross(heading, front), front, radius,
                              sides, blend));
    };
    // An end with some width is closed by a point set 0.3 widths beyond it; an end without any is
    // a point already.
    if (i == 0 && widths[i] > kTiny) add(-kEndBulge * widths[i], 0);
    add(0, widths[i] / 2);
    if (i + 1 == spine.size() && widths[i] > kTiny) add(kEndBulge * widths[i], 0);
  }
  for (size_t i = 1; i < rings.size(); ++i) Join(solid, rings[i - 1], rings[i]);
  return solid;
}

Solid Ribbon(std::span<const Vec3> spine, float width, int endSides) {
  Solid solid;
  int lastLeft = 0, lastMiddle = 0, lastRight = 0;
  for (size_t i = 0; i < spine.size(); ++i) {
    // Only the level part of the heading is used, so a ribbon that climbs doesn't tilt sideways.
    const Vec3 ahead = Across({0, 1, 0}, Heading(spine, i)) * (width / 2);
    const Vec3 toRight = glm::cross(ahead, Vec3(0, 1, 0));
    const int left = solid.Add(spine[i] - toRight, 1), middle = solid.Add(spine[i]),
              right = solid.Add(spine[i] + toRight, 1);
    // Fans half a circle round the end's middle point. A `side` of -1 goes from left to right
    // behind the start, and 1 from right to left ahead of the finish.
    const auto roundOff = [&](int from, int to, float side) {
      for (int step = 1; step <= endSides; ++step) {
        const float angle = kTurn / 2 * step / endSides;
        const Vec3 rim = side * (toRight * std::cos(angle) + ahead * std::sin(angle));
        // The last step reuses the existing edge point, so the cap shares it with the strip.
        const int next = step == endSides ? to : solid.Add(spine[i] + rim, 1);
        solid.Triangle(middle, from, next);
        from = next;
      }
    };
    if (i == 0) {
      roundOff(left, right, -1);
    } else {
      solid.Quad(lastLeft, lastMiddle, middle, left);
      solid.Quad(lastMiddle, lastRight, right, middle);
    }
    if (i + 1 == spine.size()) roundOff(right, left, 1);
    lastLeft = left, lastMiddle = middle, lastRight = right;
  }
  return solid;
}

Solid Disc(int sides, float hole) {
  Solid solid;
  const Ring rim = AddRing(solid, {0, 0, 0}, {1, 0, 0}, {0, -1, 0}, 0.5f, sides, 1);
  // With no hole the inner ring is a single point and the quads become a fan. Blend runs from 0
  // there to 1 at the rim.
  Join(solid, rim, AddRing(solid, {0, 0, 0}, {1, 0, 0}, {0, -1, 0}, 0.5f * hole, sides));
  return solid;
}

Solid Sheet(std::span<const Vec2> polygon) {
  const auto corners = CounterClockwise(polygon);
  Solid solid;
  for (const Vec2 corner : corners) solid.Add({corner, 0});
  // Points were added in the order of the corners, so the triangulation's indices fit as they are.
  solid.triangles = Triangulate(corners);
  BlendUpward(solid);
  return solid;
}

void Subdivide(Solid& solid) {
  std::map<std::pair<int, int>, int> middles;
  const auto middle = [&](int a, int b) {
    // The ordered pair makes both triangles along an edge find the same middle, whichever way they
    // run, so the mesh stays joined.
    const auto [entry, isNew] = middles.try_emplace(std::minmax(a, b));
    if (isNew) {
      const Solid::Point p = solid.points[a], q = solid.points[b];
      entry->second = solid.Add((p.position + q.position) / 2.f, (p.blend + q.blend) / 2);
    }
    return entry->second;
  };
  // The old list is taken out first, because adding to a list while looping over it would break
  // the loop.
  for (const auto [a, b, c] : std::exchange(solid.triangles, {})) {
    const int ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
    // Three corner triangles and one in the centre, wound the same way as the old one.
    solid.triangles.insert(solid.triangles.end(), {{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}});
  }
}

void BlendUpward(Solid& solid) {
  const auto height = [](const Solid::Point& point) { return point.position.y; };
  const auto [low, high] = std::ranges::minmax(solid.points, {}, height);
  // The minimum gives a level solid a blend of 0 instead of dividing by zero. Heights from -1 to 1
  // put a point at 0 halfway, at 0.5.
  const float span = std::max(height(high) - height(low), kTiny);
  for (auto& point : solid.points) point.blend = (height(point) - height(low)) / span;
}

}  // namespace solid
}  // namespace tb
