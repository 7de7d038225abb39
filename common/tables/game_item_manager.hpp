// The equipment table: every kind of item at every level, and the random picks of merchant and chests.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/tables/table_loader.hpp"
#include "common/tables/table_records.hpp"
#include "engine/assets/sprite.hpp"

namespace tb {

struct GameItem {
  static constexpr std::array<std::string_view, 4> qualityLetterList{"B", "S", "G", "P"};
  static constexpr std::array<std::string_view, 4> qualityNameList{"Bronze", "Silver", "Gold", "Platinum"};

  GameItem() = default;
  explicit GameItem(const TableRow& row);

  static std::string_view GetQualityLetterByLevel(int level) { return qualityLetterList.at(level); }
  static std::string_view GetQualityNameByLevel(int level) { return qualityNameList.at(level); }
  /// In emeralds.
  int GetBuyPrice() const;
  int GetSellPrice() const;
  std::string GetName() const;
  std::string GetDesc() const;

  int id = 0;        ///< The next level has the next id.
  std::string type;  ///< "Sword", "Bow", "Staff" or "Dice".
  int level = 0;     ///< 0 to 3.
  float amount = 0;
  bool isMerge = false;
  bool isTop = false;  ///< Merges no further.
  Sprite image;
  Sprite frame;
  std::string name;  ///< Left empty: see GetName.
  std::string desc;  ///< Left empty: see GetDesc.
  std::string postfix;
};

class GameItemManager {
 public:
  using Items = std::vector<const GameItem*>;

  static GameItemManager& Instance();

  Task InitItemManager(TableCallback callback);

  const GameItem* GetById(int id) const { return itemList.Find(id); }
  /// What two such items merge into; null at the top of a chain.
  const GameItem* GetNextLevel(const GameItem& item) const;
  /// The unit written after an amount of that type.
  static std::string GetPostfix(std::string_view type);
  int ItemListCount() const { return itemList.size(); }

  // Picks hold no nulls: a table with too few candidates gives fewer items. Waves count from 1.
  Items GetThreeRandomItems(int wave) const;
  /// One to five items, repeats allowed.
  Items GetRandomItems(int wave) const;
  Items GetTutorialItems() const;

  TableRecords<GameItem> itemList;

 private:
  Items Candidates(int wave) const;
};

}  // namespace tb
