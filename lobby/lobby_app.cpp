#include "lobby/lobby_app.hpp"

#include "battle/screen/game_ui_core.hpp"
#include "engine/engine.hpp"
#include "lobby/bars/game_ui_bottom.hpp"
#include "lobby/bars/game_ui_top.hpp"
#include "lobby/goals/game_ui_popup_mission.hpp"
#include "lobby/heroes/game_ui_hero.hpp"
#include "lobby/heroes/game_ui_popup_hero_detail.hpp"
#include "lobby/lobby_redraws.hpp"
#include "lobby/play/game_ui_play.hpp"
#include "lobby/popups/game_ui_popup.hpp"
#include "lobby/popups/game_ui_popup_confirm.hpp"
#include "lobby/popups/game_ui_popup_level_up.hpp"
#include "lobby/settings/game_ui_popup_settings.hpp"
#include "lobby/shop/game_ui_popup_chest.hpp"
#include "lobby/shop/game_ui_popup_chest_level.hpp"
#include "lobby/shop/game_ui_shop.hpp"
#include "player/player_data_manager.hpp"

namespace tb {

LobbyApp::LobbyApp() : redraws_(std::make_unique<LobbyRedraws>(*this)) {}

LobbyApp::~LobbyApp() = default;

void LobbyApp::ScreensHideBut(const Node* kept) {
  for (Node* screen : {&gameUIPlay->node(), &gameUIHero->node(), &gameUIShop->node()})
    screen->SetActive(screen == kept);
}

void LobbyApp::ScreenShow(Node& screen) {
  battleScreen()->node().SetActive(false);
  gameUITop->Show();
  ScreensHideBut(&screen);
  screen.SetActive(true);
  gameUIBottom->Show();
}

void LobbyApp::BackKeyPress() {
  GameUIPopup& popups = *gameUIPopup;
  // A deleted account is not played on, what waited for a save that failed would run after the next one, and
  // another device's account takes no more saves: after such a failure, only its dialog's own button leads
  // on, to a new start.
  if (popups.IsBusy() || popups.confirm->IsFinal() || player().IsDeleted() || player().SaveServerIsAwaited())
    return;
  const auto closeAll = [&popups] { popups.CloseAll(); };
  if (popups.confirm->IsActive() && !popups.confirm->IsCloseShown()) {
    popups.confirm->Hide();
    return closeAll();
  }
  // As a tap would: a new chest level, or the tutorial's next lesson, is still to be shown.
  if (popups.chest->IsResultShown()) return popups.CloseClick();
  const std::initializer_list<const Popup*> closable = {popups.heroDetail.get(), popups.chest.get(),
                                                        popups.settings.get(),   popups.levelUp.get(),
                                                        popups.chestLevel.get(), popups.mission.get()};
  for (const Popup* popup : closable) {
    if (popup->IsActive()) return closeAll();
  }
  popups.confirm->Show(
      GameCommon::GetString("popup.confirm.quit.title"), GameCommon::GetString("popup.confirm.quit.message"),
      [] { Engine::Current().RequestQuit(); }, true);
}

void LobbyApp::LobbyHide() {
  gameUITop->Hide();
  gameUIBottom->Hide();
  ScreensHideBut(nullptr);
}

void LobbyApp::LobbyShow() { gameUIPlay->Show(); }

bool LobbyApp::IsPlayScreenShown() const { return gameUIPlay && gameUIPlay->IsShow(); }

void LobbyApp::LevelUpShow() { gameUIPopup->LevelUpShow(); }

void LobbyApp::SettingShow() { gameUIPopup->SettingShow(); }

PlayerScreens* LobbyApp::playerScreens() {
  // The popup manager is the last of the screens to be initialised.
  return gameUIPopup && gameUIPopup->IsBound() ? redraws_.get() : nullptr;
}

}  // namespace tb
