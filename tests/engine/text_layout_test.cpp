/*
 * Lays out texts with one typesetter and inspects the glyphs, sprites, sizes and problems that
 * come back, without drawing. Tests change the shared style between calls, and each call to Set
 * lays out with the style as it is then. Lines and FacesOf reduce a layout to what a test
 * compares: the characters on each line, or the faces in use.
 */
#include "engine/text/text_layout.hpp"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/assets/files.hpp"
#include "engine/text/fonts.hpp"
#include "engine/text/rich_text.hpp"
#include "tests/support/engine_fixture.hpp"

namespace tb {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::ThrowsMessage;

class TextLayoutTest : public ::testing::Test {
 protected:
  TextLayoutTest() {
    // Order matters: tags may name a sprite by number, counted from 0, so Gem is 0 and Gold is 1.
    typesetter.AddInlineSprite("Gem", "gem");
    typesetter.AddInlineSprite("Gold", "gold");
  }

  // Returns a copy, so a test can keep a layout whatever the typesetter later does with its own.
  TextLayout Set(std::string_view text, glm::vec2 box = glm::vec2(kUnbounded)) {
    return *typesetter.Layout(text, style, box);
  }

  /// What stands on each line, without its blanks, in a box that many ems wide.
  std::vector<std::string> Lines(std::string_view text, float ems) {
    const std::vector<RichCharacter> characters = ParseRichText(text, style.size);
    // Groups glyphs by baseline. Since y points up, the negated height puts the top line first in
    // the map. Blanks have no glyphs, so "hold the" reads "holdthe" and an empty line leaves no
    // entry.
    std::map<float, std::string> byDepth;
    for (const PlacedGlyph& glyph : Set(text, {ems * style.size, kUnbounded}).glyphs) {
      byDepth[-glyph.origin.y] += characters[glyph.character].source;
    }
    std::vector<std::string> lines;
    for (const auto& [depth, line] : byDepth) lines.push_back(line);
    return lines;
  }

  std::set<Face> FacesOf(std::string_view text) {
    std::set<Face> faces;
    for (const PlacedGlyph& glyph : Set(text).glyphs) faces.insert(static_cast<Face>(glyph.id.face));
    return faces;
  }

  Typesetter typesetter;
  TextStyle style{.size = 40, .align = TextAlign::Left, .verticalAlign = TextVerticalAlign::Top};
};

TEST_F(TextLayoutTest, ColourAndSizeTagsNestAndMayStayOpen) {
  const glm::vec4 red(1, 0, 0, 1), green(0, 1, 0, 1);
  // The first closing tag returns from green to red, the second to no colour, and the third has
  // nothing to close and is swallowed. The size tag stays open to the end.
  const TextLayout layout = Set("a<color=#FF0000>b<color=#00ff00>c</color>d</color></color>e<size=60>f");

  std::vector<std::optional<glm::vec4>> colors;
  for (const PlacedGlyph& glyph : layout.glyphs) colors.push_back(glyph.color);
  EXPECT_THAT(colors, ElementsAre(std::nullopt, red, green, red, std::nullopt, std::nullopt));
  EXPECT_EQ(layout.glyphs[4].size, 40);
  EXPECT_EQ(layout.glyphs[5].size, 60);
  EXPECT_EQ(layout.characterCount, 6);
}

TEST_F(TextLayoutTest, WhatIsNoTagIsShownAsItStands) {
  for (const char* text :
       {"1 < 2 > 0", "<b>", "<color=#12>", "<size=-3>", "<size=nan>", "<sprite=>", "a<", "\xff\xe4"}) {
    EXPECT_EQ(StripTextTags(text), text);
    // Each byte counts as one character here, even the two that are not valid UTF-8, so nothing
    // was dropped or taken for a tag.
    EXPECT_EQ(Set(text).characterCount, std::ssize(std::string_view(text))) << text;
  }
  // The outer bracket is no part of the colour tag and stays. Sprite tags are kept as well; only
  // the colour tags go.
  EXPECT_EQ(StripTextTags("<<color=red>x</color><sprite=1>"), "<x<sprite=1>");
}

TEST_F(TextLayoutTest, InlineSpritesAreFoundByNameOrNumberAndTakeRoom) {
  const TextLayout layout = Set("<sprite name=Gold><sprite name=\"Gem\"><sprite=1>5");
  ASSERT_EQ(layout.sprites.size(), 3u);
  EXPECT_EQ(layout.sprites[0].path, "gold");
  EXPECT_EQ(layout.sprites[1].path, "gem");
  EXPECT_EQ(layout.sprites[2].path, "gold");
  // The digit starts no further left than the right edge of the last sprite: its centre plus half
  // its size.
  EXPECT_GE(layout.glyphs.at(0).origin.x, layout.sprites[2].center.x + layout.sprites[2].size / 2);
  // Each sprite takes one character index, so the digit after three of them has index 3.
  EXPECT_EQ(layout.glyphs[0].character, 3);
  EXPECT_THAT(layout.problems, IsEmpty());
}

TEST_F(TextLayoutTest, ReportsUnknownSpritesAndMissingGlyphs) {
  EXPECT_THAT(Set("<sprite=2>").problems, ElementsAre(HasSubstr("<sprite=2>")));
  // The missing character occurs twice but is reported once.
  EXPECT_THAT(Set("a\U0001F9A9\U0001F9A9").problems, ElementsAre(HasSubstr("U+1F9A9")));
}

TEST_F(TextLayoutTest, EachLanguageWrapsByItsOwnRules) {
  EXPECT_THAT(Lines("hold the gate\n\nnow", 5), ElementsAre("holdthe", "gate", "now"));
  style.language = "zh";
  // Four characters would fit on the first line, but then the comma would open the second. The
  // character before it moves down along with it.
  EXPECT_THAT(Lines("合成英雄，守住城门", 4), ElementsAre("合成英", "雄，守住", "城门"));
  style.language = "ko";
  // Korean breaks at spaces only, so its words stay whole even where part of the next one would
  // fit.
  EXPECT_THAT(Lines("같은 영웅을 합치세요", 4.5f), ElementsAre("같은", "영웅을", "합치세요"));
  style.language = "ja";
  style.align = TextAlign::Center;
  // Filling the first line would leave 5 characters and 1; centred, the six are split 3 and 3.
  EXPECT_THAT(Lines("あいうえおか", 5), ElementsAre("あいう", "えおか")) << "centred lines are evened out";
}

TEST_F(TextLayoutTest, AWordKeepsToOneFace) {
  style.language = "zh";
  EXPECT_THAT(FacesOf("英雄升级"), ElementsAre(Face::Chinese));
  EXPECT_THAT(FacesOf("Lv.3"), ElementsAre(Face::Main));
  style.language = "ja";
  // These two characters took the Chinese face under "zh". Here the kana beside them are set in
  // the main face, and the whole text keeps to it.
  EXPECT_THAT(FacesOf("英雄をえらぶ"), ElementsAre(Face::Main));
  style.language = "en";
  EXPECT_THAT(FacesOf("简体中文"), ElementsAre(Face::Chinese));
  EXPECT_THAT(FacesOf("한국어"), ElementsAre(Face::Korean));
}

TEST_F(TextLayoutTest, AlignsWithinItsBox) {
  const glm::vec2 box(400, 200);
  const TextLayout topLeft = Set("Go", box);
  style.align = TextAlign::Right;
  style.verticalAlign = TextVerticalAlign::Middle;
  const glm::vec2 moved = Set("Go", box).glyphs[0].origin - topLeft.glyphs[0].origin;
  EXPECT_NEAR(moved.x, box.x - topLeft.size.x, 0.01);
  // Middle moves the text down by half the height left over, which is negative because y points
  // up.
  EXPECT_NEAR(moved.y, -(box.y - topLeft.size.y) / 2, 0.01);
}

TEST_F(TextLayoutTest, ShrinksNoMoreThanItMustAndThenOverflows) {
  const glm::vec2 natural = Set("Unbreakable").size;
  style.minSize = 20;
  // A box of exactly the natural size must not trigger shrinking through rounding.
  EXPECT_EQ(Set("Unbreakable", natural).fontSize, 40);

  const TextLayout shrunk = Set("Unbreakable", {natural.x * 0.76f, 500});
  // The box has 0.76 of the natural width, and 0.76 * 40 = 30.4, which becomes 30.
  EXPECT_FLOAT_EQ(shrunk.fontSize, 30);
  EXPECT_EQ(shrunk.lineCount, 1) << "it shrinks before it splits a word";
  EXPECT_FALSE(shrunk.overflows);

  const TextLayout cramped = Set("Unbreakable", {natural.x * 0.3f, 25});
  // Fitting would take 0.3 * 40 = 12, below the minimum of 20, so the size stops there and the
  // text spills over.
  EXPECT_FLOAT_EQ(cramped.fontSize, 20);
  EXPECT_TRUE(cramped.overflows);
  // Even a box with no room or a negative width keeps all 11 letters.
  EXPECT_EQ(Set("Unbreakable", {-5, 0}).glyphs.size(), 11u);
}

TEST_F(TextLayoutTest, RemembersWhatIsInUseAndForgetsTheRest) {
  const glm::vec2 box(100, 50);
  const auto counter = typesetter.Layout("counter", style, box);
  // Held weakly, so that only the typesetter itself could keep this layout alive.
  const std::weak_ptr<const TextLayout> once = typesetter.Layout("once", style, box);
  for (int damage = 0; damage < 3000; ++damage) {
    typesetter.Layout(std::to_string(damage), style, box);
    // The same pointer must come back each time, so a layout in steady use is not built anew while
    // 3000 others pass through.
    ASSERT_EQ(typesetter.Layout("counter", style, box), counter);
  }
  EXPECT_TRUE(once.expired());
}

TEST_F(TextLayoutTest, ABrokenSpriteListNamesItsLine) {
  const TempFolder folder;
  folder.Write("list.xml",
               "<InlineSprites>\n<Sprite name='A' path='a'/>\n<Sprite name='B'/>\n</InlineSprites>");
  // The entry without a path stands on the third line of the list, and the error must point there.
  EXPECT_THAT([&] { typesetter.LoadInlineSprites(folder / "list.xml"); },
              ThrowsMessage<AssetError>(HasSubstr("list.xml:3")));
}

}  // namespace
}  // namespace tb
