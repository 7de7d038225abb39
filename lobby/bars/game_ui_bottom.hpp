// The tab bar under the lobby.
#pragma once

#include <vector>

#include "lobby/lobby_component.hpp"

namespace tb {

enum class GameMenu { Play, Hero, Shop };
constexpr auto EnumNames(GameMenu) { return Names("Play", "Hero", "Shop"); }

class GameUIBottom : public LobbyComponent {
 public:
  static void Describe(Schema<GameUIBottom>& schema);

  void Init(LobbyApp& app);
  /// A bar that was hidden comes back on the Play tab.
  void Show();
  void Hide() { node().SetActive(false); }
  void Play();
  void MenuSelect(GameMenu menu);
  Node& Tab(GameMenu menu) const { return *menuList.at(ToInt(menu)); }

  void MenuRedDotActive(GameMenu menu, bool active);
  /// Lit while one of the day's free offers is left.
  void ShopRedDotUpdate();

  void PlayClick();
  void HeroClick();
  void ShopClick();
  // For screens that have no tab.
  void ResearchClick();
  void ContentsClick();

  GameMenu menuSelected = GameMenu::Play;

 private:
  template <class Shell>
  void ShellOpen();

  // By GameMenu: each tab's highlighted look, and the tab itself.
  std::vector<Handle<Node>> menuSelectedList, menuList;
};

}  // namespace tb
