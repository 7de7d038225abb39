/*
 * Switches the lobby between its tabs and lights their red dots. Init must run first, because it
 * fills the two node lists that the other methods index by GameMenu. A click on a tab whose screen
 * is already showing does nothing; otherwise it plays a sound, moves the highlight and shows the
 * screen.
 */
#include "lobby/bars/game_ui_bottom.hpp"

#include <fmt/core.h>

#include "common/widgets/extensions.hpp"
#include "engine/assets/schema.hpp"
#include "lobby/heroes/game_ui_hero.hpp"
#include "lobby/play/game_ui_play.hpp"
#include "lobby/shop/game_ui_shop.hpp"

namespace tb {
namespace {

constexpr int kFreeOffersADay = 2;

}  // namespace

void GameUIBottom::Describe(Schema<GameUIBottom>& schema) {
  schema.Handler("PlayClick", &GameUIBottom::PlayClick)
      .Handler("HeroClick", &GameUIBottom::HeroClick)
      .Handler("ShopClick", &GameUIBottom::ShopClick)
      .Handler("ResearchClick", &GameUIBottom::ResearchClick)
      .Handler("ContentsClick", &GameUIBottom::ContentsClick);
}

void GameUIBottom::Init(LobbyApp& app) {
  Bind(app);
  for (const std::string_view menu : kEnumNames<GameMenu>) {
    // The names must come in the order of the enum's values, since ToInt picks from these lists.
    // Play finds "SafeArea/Play (1)" and "SafeArea/Play".
    menuSelectedList.emplace_back(node().At(fmt::format("SafeArea/{} (1)", menu)));
    menuList.emplace_back(node().At(fmt::format("SafeArea/{}", menu)));
  }
}

void GameUIBottom::Show() {
  // A bar that is already visible keeps its current tab.
  if (node().activeSelf()) return;
  node().SetActive(true);
  Play();
}

void GameUIBottom::Play() {
  MenuSelect(GameMenu::Play);
  gameManager->gameUIPlay->Show();
}

// Moves the highlight and nothing else; the caller shows the screen.
void GameUIBottom::MenuSelect(GameMenu menu) {
  menuSelected = menu;
  for (const GameMenu tab : EnumValues<GameMenu>()) menuSelectedList[ToInt(tab)]->SetActive(tab == menu);
}

// Both looks get the dot, so it stays right when the tab is selected or left.
void GameUIBottom::MenuRedDotActive(GameMenu menu, bool active) {
  TransformExtensions::RedDotActive(Tab(menu), active);
  TransformExtensions::RedDotActive(*menuSelectedList[ToInt(menu)], active);
}

void GameUIBottom::ShopRedDotUpdate() {
  const PlayerDataSafe& record = player().playerData;
  // One unfinished count is enough: shopGem at 2 and shopGold at 1 still light the dot.
  MenuRedDotActive(GameMenu::Shop, record.shopGem < kFreeOffersADay || record.shopGold < kFreeOffersADay);
}

void GameUIBottom::PlayClick() {
  if (gameManager->gameUIPlay->IsShow()) return;
  PlaySound(SoundEffect::Open);
  Play();
}

void GameUIBottom::HeroClick() {
  if (gameManager->gameUIHero->IsShow()) return;
  PlaySound(SoundEffect::Open);
  MenuSelect(GameMenu::Hero);
  gameManager->gameUIHero->Show();
}

void GameUIBottom::ShopClick() {
  if (gameManager->gameUIShop->IsShow()) return;
  PlaySound(SoundEffect::Open);
  MenuSelect(GameMenu::Shop);
  gameManager->gameUIShop->Show();
}

}  // namespace tb
