// A hero's card: portrait, element, level, and the cards collected toward the next level.
#pragma once

#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/tween/tween.hpp"
#include "lobby/lobby_component.hpp"

namespace tb {

class GameUIProperty;
class Image;
class Slider;
class Text;

class GameUIHeroFrame : public LobbyComponent {
 public:
  static void Describe(Schema<GameUIHeroFrame>& schema);

  /// `cardCount`: how many cards were just won, or 0.
  void Show(const GameCharacter& hero, int cardCount);
  void Click();

  void SetOriginScale() { originScale = node().localScale(); }
  /// The pulse that asks for a deck slot.
  void UseAnimationStart();
  void UseAnimationKill();
  void UseAnimationEnd() { UseAnimationKill(); }

  const GameCharacter* allyData = nullptr;

 private:
  void ProgressShow(const GameCharacter& hero);

  /// By GameQuality.
  std::vector<Sprite> frameList;
  Handle<Image> backGlow, glow, allyImage, cardSliderFill;
  Handle<Text> level, cardSliderText, reach;
  Handle<GameUIProperty> property;
  Handle<Slider> cardSlider;
  Handle<Node> count;
  Sprite cardSliderFillNormal, cardSliderFillLevelUp;
  /// Zero until it has been taken.
  Vec3 originScale{0};
  Tween useAnimation;
};

}  // namespace tb
