// The bar over the lobby: the player's level, energy, gold and gems.
#pragma once

#include <cstdint>

#include "lobby/lobby_component.hpp"

namespace tb {

class Slider;
class Text;

class GameUITop : public LobbyComponent {
 public:
  static void Describe(Schema<GameUITop>& schema);

  void Init(LobbyApp& app);
  void Show();
  void Hide() { node().SetActive(false); }
  void DisplayUpdate();
  /// In front of the popups, while gems fly to it, and back again.
  void DisplayFront();
  void DisplayBack();
  /// Counts the shown gems up ahead of the next redraw.
  void GemCountFake(int count);
  /// Counts one flying gem, up to what the player really has.
  void GemLand();

  Handle<Node> gemIcon;

 private:
  std::int64_t GemsShown() const;

  Handle<Text> energy, energyTime, gold, gem, level;
  Handle<Slider> levelSlider;
};

}  // namespace tb
