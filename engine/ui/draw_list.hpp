// What the interface looks like in one frame, as plain data for the renderer. Nine-slices, fills, shines
// and cut-outs have all become triangles by now.
#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/core/math.hpp"

namespace tb {

struct TextLayout;

struct UiVertex {
  Vec3 position;  ///< Screen units on a screen canvas (z is 0), world space on a world canvas.
  Vec2 uv;        ///< Within the sprite: (0, 0) is its top left corner, (1, 1) its bottom right.
  Vec4 color;     ///< Multiplies the sprite; the alpha is not premultiplied.
};

/// Triangles of one sprite, three vertices each, in either winding.
struct MeshDraw {
  Sprite sprite;  ///< Empty: plain colour.
  /// How many canvas units one unit of the sprite covers, not counting the nodes' scales, which may be
  /// animating. A hint for how finely to rasterise it.
  float spriteScale = 1;
  std::uint32_t firstVertex = 0;  ///< Into DrawList::vertices.
  std::uint32_t vertexCount = 0;
  bool additive = false;
};

/// One laid-out text.
struct TextDraw {
  const TextLayout* layout = nullptr;
  Mat4 transform{1};  ///< From the layout's space to that of UiVertex::position.
  Vec4 color{1};      ///< Of the glyphs outside any colour tag.
  Vec4 outlineColor{0};
  float outlineWidth = 0;      ///< In the layout's units.
  Vec4 tint{1};                ///< Multiplies everything: glyphs, outline and inline sprites.
  int visibleCharacters = -1;  ///< Only characters before this index show; negative: all.
};

/// The shutter between two screens. It always spans the whole screen.
struct WipeDraw {
  float blend = 1;  ///< From 1 (clear) to -1 (covered).
  Vec4 color{0, 0, 0, 1};
};

struct DrawItem {
  std::variant<MeshDraw, TextDraw, WipeDraw> shape;
  std::optional<Rect> clip;  ///< In screen units. Never set on a world canvas.
  bool gray = false;         ///< Drained of colour, as a disabled button is.
};

/// The items of one canvas, back to front.
struct CanvasDraw {
  bool worldSpace = false;
  int sortOrder = 0;
  Vec3 origin{0};               ///< Where a world canvas stands.
  std::uint32_t firstItem = 0;  ///< Into DrawList::items.
  std::uint32_t itemCount = 0;
};

/// Its pointers hold until the scene next changes. Keep one list and refill it, which reuses its memory.
struct DrawList {
  /// Back to front: the world canvases (by sort order, then the farthest from the main camera first), then
  /// the screen canvases by sort order. World canvases are meant to be drawn over the world with no depth
  /// test.
  std::vector<CanvasDraw> canvases;
  std::vector<DrawItem> items;
  std::vector<UiVertex> vertices;
};

/// Replaces the list's contents with every visible canvas of the current engine.
void BuildDrawList(DrawList& list);

}  // namespace tb
