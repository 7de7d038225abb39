// A piece of equipment lying on a standby tile, waiting to be merged, sold or handed to a hero.
#pragma once

#include "battle/units/piece.hpp"
#include "battle/world/tile_numbers.hpp"

namespace tb {

class Image;
struct GameItem;

struct ItemInfo {
  ItemInfo DeepCopy() const { return *this; }

  int id = 0;  ///< Unique within a battle.
  const GameItem* itemData = nullptr;
  int tilePosition = kNoTile;
};

class Item : public Piece {
 public:
  /// Once, when the object is made.
  void Init(GameUICore& core);
  /// Each time it is placed.
  void Create(const GameItem& itemData, int tilePosition);
  void Reset();
  void TilePositionSet(int tilePosition, bool isMoving);

  /// Becomes the next level. False at the top.
  bool Levelup();
  void EffectItemStackShow();

  /// The player picks it up.
  void Moving();
  void MovingCancel();
  void Move(int tilePosition, bool isMoving, Callback autoMoveCallback);
  void Remove();

  int tile() const override { return itemInfo.tilePosition; }
  int sellPrice() const override;
  Vec3 spot() const override;

  ItemInfo itemInfo;

 private:
  Handle<Image> itemFrame;
  Handle<Image> item;
};

}  // namespace tb
