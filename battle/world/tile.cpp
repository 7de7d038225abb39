/*
 * Colours a tile by its state and finds the piece that stands on it. Init has to run before
 * StatusSet, because it fetches the material that the colours are written to. StatusSet ends the
 * running pulse, then writes a fixed colour or starts a new pulse.
 */
#include "battle/world/tile.hpp"

#include "battle/world/game_world.hpp"
#include "engine/assets/schema.hpp"
#include "engine/world/model.hpp"

namespace tb {

void Tile::Describe(Schema<Tile>& schema) {
  schema.Field("colorLight", &Tile::colorLight)
      .Field("colorNight", &Tile::colorNight)
      .Field("colorSelected", &Tile::colorSelected)
      .Field("colorHighlightedStart", &Tile::colorHighlightedStart)
      .Field("colorHighlightedEnd", &Tile::colorHighlightedEnd);
}

void Tile::Init(GameWorld& world, int position) {
  gameWorld = world;
  tilePosition = position;
  Node& image = node().At("image");
  image.SetActive(true);
  tile = image.Get<Model>().material();
}

void Tile::StatusSet(TileStatus status) {
  // The states are redrawn at every kill and every move of a finger; a pulse that started over would flicker.
  if (status == TileStatus::Highlighted && pulse_.isAlive()) return;
  status_ = status;
  // The pulse never ends by itself and would paint over a Normal or Selected colour.
  pulse_.Kill();
  switch (status) {
    case TileStatus::Normal:
      tile->color = isLight ? colorLight : colorNight;
      break;
    case TileStatus::Selected:
      tile->color = colorSelected;
      break;
    case TileStatus::Highlighted:
      tile->color = colorHighlightedStart;
      // Half a second is one way, so the colour is back at its start after a full second.
      pulse_ = tween::Value(*tile, colorHighlightedStart, colorHighlightedEnd, 0.5f,
                            [this](Color color) { tile->color = color; })
                   .Ease(Ease::InOutSine)
                   .Loops(kForever, Loop::Yoyo);
      break;
  }
}

Piece* Tile::MergeObjectGet() const { return gameWorld->AllyItemGetByPosition(tilePosition); }

}  // namespace tb
