// The deck's heroes, ranked by the damage that they have dealt in this battle. It folds away to a button.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/scene/node.hpp"

namespace tb {

class CanvasGroup;
class GameUICore;
class Image;
class Slider;
class Text;

class GameUICoreDamageMeter : public Component {
 public:
  struct HeroDamageDone {
    int id = 0;
    float damageDone = 0;
  };

  static void Describe(Schema<GameUICoreDamageMeter>& schema);

  void Init(GameUICore& core);
  /// An empty tally for the deck as it is now. A tutorial battle has no meter.
  void Reset();
  /// `damage` is the health that the enemy lost. A hero from outside the deck is not counted.
  void AddDamage(int heroId, float damage);
  void DisplayUpdate();

  // Whether it is unfolded, and how opaque, is kept in the preferences.
  static bool IsOpen();
  void OpenClick();
  void CloseClick();
  void FrameUpdate();
  void AlphaChanged(float value);
  void AlphaDisplayUpdate();

  // By position in the tally, which every redraw sorts.
  static int SlotCount();
  float DamageDoneGet(int index) const { return damageDone.at(index).damageDone; }
  float DamageDoneSum() const;
  /// That hero's share, from 0 to 1.
  float DamageDoneSliderValue(int index) const;
  std::string DamageDonePercentDisplay(int index) const;

  std::vector<HeroDamageDone> damageDone;

 private:
  void OpenSet(bool open);

  Handle<GameUICore> gameCore;
  Handle<Node> openButton, frame;
  std::vector<Sprite> HeroSliderFillProperty;  ///< By GameProperty.
  Handle<CanvasGroup> alpha;
  Handle<Slider> alphaSlider;
  // One entry a row.
  std::vector<Handle<Image>> HeroImage, HeroSliderFill;
  std::vector<Handle<Slider>> HeroSlider;
  std::vector<Handle<Text>> HeroSliderText;
};

}  // namespace tb
