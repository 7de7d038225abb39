#include "engine/text/text_layout.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "engine/text/inline_sprites.hpp"
#include "engine/text/paragraph.hpp"

namespace tb {
namespace {

// In ems.
constexpr float kLineHeight = 1.2f;
constexpr float kBaselineBelowMiddle = 0.37f;  // Centres both capitals and ideographs in their line.

/// In canvas units. Lets a text fit the very box that was measured for it, whatever the rounding.
constexpr float kSlack = 0.05f;
constexpr std::size_t kLayoutsPerGeneration = 1024;

/// The lines of a paragraph at one font size.
struct Block {
  std::vector<Paragraph::Line> lines;
  float scale = 1;
  glm::vec2 size{};
  bool overflows = false;
  bool splitsWord = false;

  bool fits() const { return !overflows && !splitsWord; }
};

Block Arrange(const Paragraph& paragraph, const TextStyle& style, float scale, glm::vec2 box) {
  Block block{.lines = paragraph.Break(style.wrap ? (box.x + kSlack) / scale : kUnbounded), .scale = scale};
  if (block.lines.empty()) return block;
  for (const Paragraph::Line& line : block.lines) {
    const float spacing = &line == &block.lines.back() ? 1 : style.lineSpacing;
    block.size.x = std::max(block.size.x, line.width * scale);
    block.size.y += line.size * scale * kLineHeight * spacing;
    block.splitsWord |= line.splitsWord;
  }
  // The air above the first line and below the last may stick out of the box.
  const float air = (kLineHeight - 1) / 2 * scale * (block.lines.front().size + block.lines.back().size);
  block.overflows = block.size.x > box.x + 2 * kSlack || block.size.y - air > box.y + kSlack;
  return block;
}

/// The largest size, in whole units below the style's, at which the text fits; failing that, the smallest.
Block ShrinkToFit(const Paragraph& paragraph, const TextStyle& style, glm::vec2 box) {
  Block best = Arrange(paragraph, style, 1, box);
  if (best.fits() || style.minSize <= 0 || style.minSize >= style.size) return best;

  best = Arrange(paragraph, style, style.minSize / style.size, box);
  for (float low = style.minSize, high = style.size; best.fits() && high - low > 1;) {
    const float middle = low + std::ceil((high - low - 1) / 2);
    Block candidate = Arrange(paragraph, style, middle / style.size, box);
    (candidate.fits() ? low : high) = middle;
    if (candidate.fits()) best = std::move(candidate);
  }
  return best;
}

/// Narrows wrapped text as far as its number of lines allows, so that no word is left alone on the last.
void Balance(Block& block, const Paragraph& paragraph, const TextStyle& style, float height) {
  constexpr int kHalvings = 6;
  if (block.lines.size() < 2 || !block.fits()) return;
  float low = block.size.x / 2;
  for (int i = 0; i < kHalvings && low < block.size.x; ++i) {
    const float width = (low + block.size.x) / 2;
    Block candidate = Arrange(paragraph, style, block.scale, {width, height});
    if (candidate.fits() && candidate.lines.size() == block.lines.size()) {
      block = std::move(candidate);
    } else {
      low = width;
    }
  }
}

/// How much of the spare room lies before the text: none, half or all, in the order of both alignments.
float ShareBefore(auto alignment) { return static_cast<float>(alignment) / 2; }

TextLayout Set(std::string_view text, const TextStyle& style, glm::vec2 box, const InlineSprites& sprites) {
  const Paragraph paragraph(text, style);
  Block block = ShrinkToFit(paragraph, style, box);
  if (style.wrap && style.align == TextAlign::Center) Balance(block, paragraph, style, box.y);
  if (std::isinf(box.x)) box.x = block.size.x;
  if (std::isinf(box.y)) box.y = block.size.y;

  TextLayout layout{.size = block.size,
                    .fontSize = style.size * block.scale,
                    .lineCount = static_cast<int>(block.lines.size()),
                    .characterCount = static_cast<int>(paragraph.characters().size()),
                    .overflows = block.overflows};
  for (const char32_t code : paragraph.missing()) {
    layout.problems.push_back(fmt::format("missing glyph U+{:04X}", static_cast<unsigned>(code)));
  }

  auto glyph = paragraph.glyphs().begin();
  float top = -(box.y - block.size.y) * ShareBefore(style.verticalAlign);
  for (const Paragraph::Line& line : block.lines) {
    const float lineEm = line.size * block.scale;
    glm::vec2 pen((box.x - line.width * block.scale) * ShareBefore(style.align),
                  top - lineEm * (kLineHeight / 2 + kBaselineBelowMiddle));
    for (int i = line.begin; i < line.end; ++i) {
      const RichCharacter& character = paragraph.characters()[i];
      const float em = character.size * block.scale;
      for (glm::vec2 at = pen; glyph != paragraph.glyphs().end() && glyph->character <= i; ++glyph) {
        layout.glyphs.push_back({glyph->id, at + glyph->offset * em, em, character.color, i});
        at.x += glyph->advance * em;
      }
      if (const std::string* path = sprites.Find(character.sprite)) {
        const glm::vec2 center = pen + glm::vec2(kInlineSpriteAdvance / 2, kBaselineBelowMiddle) * em;
        layout.sprites.push_back({*path, center, kInlineSpriteSize * em, i});
      } else if (!character.sprite.empty()) {
        layout.problems.push_back(fmt::format("unknown inline sprite {}", character.source));
      }
      pen.x += paragraph.advance(i) * block.scale;
    }
    top -= lineEm * kLineHeight * style.lineSpacing;
  }
  return layout;
}

struct Request {
  std::string text;
  TextStyle style;
  glm::vec2 box;

  bool operator==(const Request&) const = default;
};

struct RequestHash {
  std::size_t operator()(const Request& request) const {
    return std::hash<std::string>{}(request.text) ^ std::hash<float>{}(request.box.x + request.style.size);
  }
};

}  // namespace

struct Typesetter::State {
  InlineSprites sprites;
  /// Two generations: a layout that is not asked for while the young one fills up is forgotten.
  std::unordered_map<Request, std::shared_ptr<const TextLayout>, RequestHash> young, old;
};

Typesetter::Typesetter() : state_(std::make_unique<State>()) {}
Typesetter::~Typesetter() = default;

void Typesetter::LoadInlineSprites(const std::filesystem::path& file) {
  *state_ = {.sprites = InlineSprites::Load(file)};
}

void Typesetter::AddInlineSprite(std::string name, std::string path) {
  state_->sprites.Add(std::move(name), std::move(path));
  state_->young.clear();
  state_->old.clear();
}

std::shared_ptr<const TextLayout> Typesetter::Layout(std::string_view text, const TextStyle& style,
                                                     glm::vec2 box) {
  auto& [sprites, young, old] = *state_;
  Request request{std::string(text), style, box};
  if (const auto known = young.find(request); known != young.end()) return known->second;

  const auto aged = old.find(request);
  auto layout =
      aged != old.end() ? aged->second : std::make_shared<TextLayout>(Set(text, style, box, sprites));
  if (young.size() >= kLayoutsPerGeneration) old = std::exchange(young, {});
  young.emplace(std::move(request), layout);
  return layout;
}

}  // namespace tb
