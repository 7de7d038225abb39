// Gets the record to the server. The whole record travels each time, so requests that come close together
// share one send, and one send is under way at a time. Every request ends in the server's confirmation or in
// a dialog.
#pragma once

#include <algorithm>
#include <functional>
#include <string>

#include "engine/scene/component.hpp"
#include "player/player_data.hpp"
#include "player/sync/save_server_request.hpp"
#include "services/game_server_client.hpp"

namespace tb {

class PlayerApp;

class SaveExchange : public Tracked {
 public:
  using Callback = std::function<void()>;

  /// The delays run as tasks of `owner`.
  SaveExchange(PlayerApp& app, Component& owner, const PlayerDataSafe& record)
      : gameManager(app), owner_(owner), record_(record) {}

  void Request(const SaveServerRequest& request, Callback waitCallback, Callback waitFailCallback);
  /// Sends without any delay whatever is not confirmed, a failed save included.
  void Flush(Callback waitCallback);
  /// The screens are gone: what still waits is sent, and nobody is told of the outcome.
  void Close();
  /// Gives up on everything that has not left yet.
  void Abandon();

  bool isPending() const { return isInFlight_ || saveServerWaitCoroutine.isRunning(); }
  /// Something is neither confirmed nor given up on: under way, still to go, or failed.
  bool isUnconfirmed() const { return std::max(confirmed_, abandoned_) < requested_; }
  /// Something waits for the server to confirm a save, or waited for one that failed.
  bool isAwaited() const { return static_cast<bool>(saveServerWaitCallback); }
  const SaveServerRequest& lastRequest() const { return saveTypeLast; }

 private:
  void Await(Callback waitCallback);
  void Continue();
  float DelayGet() const;
  Task SendAfter(Wait delay);
  void Send();
  void SendEnded(const ServiceResult<std::string>& reply);
  void SaveOnCloudSciprtResponse(const std::string& reply);
  void SaveOnCloudSciprtError(const std::string& error);
  void Confirmed();
  void Failed(std::string_view titleKey, const std::string& message, bool isFinal = false);
  void ServerSaveFailGoToLoading();

  PlayerApp& gameManager;
  Component& owner_;
  const PlayerDataSafe& record_;

  SaveServerRequest saveTypeLast;
  /// The request that the next send answers: the first since the last send, as the backend is told.
  SaveServerRequest next_;
  /// Of the player who asked, so that signing out does not strand a save.
  SessionPtr session_;
  Callback saveServerWaitCallback;
  Callback saveServerWaitFailCallback;

  // Requests are numbered; a send carries all of them up to the moment it leaves.
  int requested_ = 0;
  int sent_ = 0;
  int confirmed_ = 0;
  int awaited_ = 0;    ///< The one that `saveServerWaitCallback` waits for.
  int abandoned_ = 0;  ///< Nobody hears of the outcome of these.

  bool isInFlight_ = false;
  bool isHurried_ = false;
  TaskHandle saveServerWaitCoroutine;
  /// When the last send ended, on the device's clock.
  DateTime saveServerWaitTime = kUnsetTimeA;
};

}  // namespace tb
