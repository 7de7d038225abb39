// The boot screen. It asks for consent and for the way to sign in, loads "core" in the background, signs in,
// has the tables and the player's record loaded, and then lets "core" take over. Every error leads back to
// the choice of platform. The screen is in game_ui_loading.cpp, signing in in sign_in.cpp, and what follows
// in game_load.cpp.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/boot/login_reply.hpp"
#include "engine/scene/component.hpp"
#include "services/game_server_client.hpp"

namespace tb {

class Button;
class GameManager;
class Slider;
class Text;
class Toggle;
struct SceneLoad;
struct Services;

class GameUILoading : public Component {
 public:
  static void Describe(Schema<GameUILoading>& schema);

  /// Only the first call acts.
  void Init(GameManager& manager);

  void TermsAcceptAllClick();
  void TermsAcceptClick();
  void AgreeToggleChanged();
  void TermsLinkClick();
  void TermsPrivacyLinkClick();
  void LoginPlatformGoogleClick();
  void LoginPlatformGuestClick();
  void BackgroundClick();
  void MessagePopupHide();
  void LinkClick();
  void PlayerIdClick();

  /// On the stored platform. An earlier attempt that is still under way ends.
  void SignIn();
  void ErrorShow(const std::string& title, const std::string& message);
  /// An empty `buttonText` is the usual caption; `link` adds a button for the store's page.
  void MessagePopupShow(const std::string& title, const std::string& info, const std::string& buttonText = {},
                        std::function<void()> callback = {}, bool link = false);
  void LoginPlatformShow();
  void PlayerDataLoadComplete();

  // No screen calls these.

  /// Signs in with the Apple identity token that an iPhone keeps in the preferences.
  void AppleSignIn();
  /// The waiting sign stays hidden: the progress bar tells of the wait.
  void PendingShow() {}
  void PendingHide() {}

 private:
  Services& services() const;

  void TermsAccept();
  void LoginPlatformCheck();
  void LoginPlatformChoose(std::string_view platform);
  void TapToContinueSet(bool waiting);
  void SceneLoad();
  Task CoreLoad();
  Task CoreActivate();
  void ProgressShow(float share, std::string_view captionKey);
  void PlayerIdUpdate();
  void SignInErrorShow(std::string_view messageKey);

  void AttemptStart(Task signIn);
  Task Attempt(Task signIn);
  Task PlatformGamesSignIn();
  Task GameServerSignIn(Credential credential);
  Task BackendDeviceSignIn();
  Task BackendGoogleSignIn(std::string serverAuthCode);
  Task BackendLogin(std::string playerIdentifier);
  void LoginCallBegin(const std::string& playerIdentifier);

  Task ReplyHandle(LoginReply reply);
  void UpdateNeededShow();
  Task TablesLoad(bool& failed);
  void RecordLoad(const std::string& recordText, DateTime serverTime);
  void LoadErrorShow(LoginCode code);

  Handle<GameManager> gameManager;
  bool IsInit = false;
  /// "core" has loaded far enough for the sign-in.
  bool isLoaded = false;
  std::shared_ptr<tb::SceneLoad> operation;
  std::function<void()> messagePopupCallback;
  TaskHandle attempt_;

  Handle<Node> tapToContinue;
  Handle<Button> background;
  Handle<Node> popupTerms;
  Handle<Toggle> agreeTermsToggle, agreePrivacyToggle, agreePushToggle;
  Handle<Button> agreeStartButton;
  Handle<Node> loginPlatform;
  Handle<Slider> slider;
  Handle<Text> sliderText;
  Handle<Text> version;
  Handle<Node> playerId;
  Handle<Text> playerIdText;
  Handle<Node> popupMessage;
  Handle<Text> popupMessageTitle, popupMessageInfo, popupMessageButton;
  Handle<Node> popupMessageLink;
  Handle<Node> pending;
};

}  // namespace tb
