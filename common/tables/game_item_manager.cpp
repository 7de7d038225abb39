/*
 * Builds the item records from their table and makes weighted draws among them. The wave number
 * picks a set of lots by level, Candidates lists each item once for every lot it has, and the
 * merchant and chest picks draw from that list. The pointers handed out refer to records that
 * itemList owns.
 */
#include "common/tables/game_item_manager.hpp"

#include "common/game_common.hpp"
#include "common/number_text.hpp"
#include "common/tables/random_pick.hpp"

namespace tb {
namespace {

constexpr int kMerchantOffers = 3;
constexpr int kMostChestItems = 5;
constexpr int kTutorialItemId = 0;

/// How many lots an item has in a draw, by its level: better items come as the battle goes on.
std::array<int, 4> LotsByLevel(int wave) {
  // The position in each set is the item's level. In wave 5 a level 1 item has two lots and a
  // level 2 item one, so the first is twice as likely to be drawn. Level 0 has no lots in any
  // wave.
  if (wave < 4) return {0, 1, 0, 0};
  if (wave < 8) return {0, 2, 1, 0};
  if (wave < 12) return {0, 0, 1, 0};
  if (wave < 16) return {0, 0, 2, 1};
  return {0, 0, 0, 1};
}

}  // namespace

GameItem::GameItem(const TableRow& row)
    : id(row["id"].Int()),
      type(row["type"].Text()),
      level(row["level"].Int()),
      amount(row["amount"].Float()),
      isMerge(row["isMerge"].Int() == 1),
      isTop(row["isTop"].Int() == 1),
      postfix(row["postfix"].Text()) {
  // Candidates later uses the level as a plain array index, so it has to be in range from here on.
  if (level < 0 || level >= std::ssize(qualityLetterList)) row["level"].Fail("is not a level from 0 to 3");
  const std::string_view letter = GetQualityLetterByLevel(level);
  image = Sprite::Load(fmt::format("_game/Item/Icon_{}_{}", type, letter));
  frame = Sprite::Load(fmt::format("_game/Item/Frame_ItemFrame01_Color_{}", letter));
}

int GameItem::GetBuyPrice() const { return level * GameCommon::GAME_BATTLE_ITEM_BUY_EMERALD_MULTIPLIER; }

int GameItem::GetSellPrice() const { return level * GameCommon::GAME_BATTLE_ITEM_SELL_EMERALD_MULTIPLIER; }

std::string GameItem::GetName() const { return GameCommon::GetString(fmt::format("item.id{}.name", id)); }

std::string GameItem::GetDesc() const {
  // The text belongs to the type, so all levels of a type share it and differ by the amount put
  // in. Names go by id instead.
  return GameCommon::GetString("item." + type + ".desc", {PlainNumber(amount)});
}

Task GameItemManager::InitItemManager(TableCallback callback) {
  return LoadTable(
      "data-item.csv", [this](const TableRows& rows) { itemList.Rebuild(rows); }, std::move(callback));
}

const GameItem* GameItemManager::GetNextLevel(const GameItem& item) const {
  // Without the isTop test, the last item of a chain would lead to whatever record has the
  // following id. The sum is made in 64 bits so that the largest int id cannot overflow.
  return item.isTop ? nullptr : itemList.Find(std::int64_t{item.id} + 1);
}

std::string GameItemManager::GetPostfix(std::string_view type) {
  return type == "Staff" || type == "Dice" ? "%" : "";
}

GameItemManager::Items GameItemManager::Candidates(int wave) const {
  const auto lots = LotsByLevel(wave);
  Items candidates;
  for (const GameItem& item : itemList) candidates.insert(candidates.end(), lots[item.level], &item);
  return candidates;
}

GameItemManager::Items GameItemManager::GetThreeRandomItems(int wave) const {
  return PickDistinct(Candidates(wave), kMerchantOffers, "GetThreeRandomItems");
}

GameItemManager::Items GameItemManager::GetRandomItems(int wave) const {
  // Range leaves out its upper end, hence the + 1.
  const int count = Random::Rules().Range(1, kMostChestItems + 1);
  const Items candidates = Candidates(wave);
  Items items;
  for (int i = 0; i < count; ++i) {
    // PickOne draws from a copy, so the list stays whole and the same item can come up again.
    const GameItem* item = PickOne(candidates, "GetRandomItems");
    if (!item) break;
    items.push_back(item);
  }
  return items;
}

GameItemManager::Items GameItemManager::GetTutorialItems() const {
  const GameItem* item = GetById(kTutorialItemId);
  return item ? Items{item, item} : Items{};
}

}  // namespace tb
