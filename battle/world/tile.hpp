// One square of the board or of the standby rows. It colours itself by its state.
#pragma once

#include "battle/world/tile_numbers.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace tb {

class GameWorld;
class Material;
class Piece;

enum class TileStatus { Normal, Selected, Highlighted };

class Tile : public Component {
 public:
  static void Describe(Schema<Tile>& schema);

  void Init(GameWorld& world, int position);
  void StatusSet(TileStatus status);
  TileStatus status() const { return status_; }
  /// What stands on it, or null.
  Piece* MergeObjectGet() const;
  bool IsBattle() const { return IsBattleTile(tilePosition); }
  void LightSet(bool light) { isLight = light; }

  int tilePosition = kNoTile;
  bool isLight = true;
  Color colorLight{1, 1, 1, 0.25f};
  Color colorNight{1, 1, 1, 0.1f};
  Color colorSelected{1, 1, 1, 0.45f};
  Color colorHighlightedStart{1, 1, 0, 0.55f};
  Color colorHighlightedEnd{1, 1, 0, 0.35f};

 private:
  Handle<GameWorld> gameWorld;
  Handle<Material> tile;
  Tween pulse_;
  TileStatus status_ = TileStatus::Normal;
};

}  // namespace tb
