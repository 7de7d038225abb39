// The whole game for a test that begins in the lobby.
#pragma once

#include "tests/game/game_fixture.hpp"

namespace tb {

class LobbyFixture : public GameFixture {
 protected:
  /// A player at that stage who has seen every lesson, with these members of the record changed.
  void BootAt(int stage, const char* changes = "{}") {
    Json record = {{"stage", stage}, {"stageCurrent", stage}};
    for (const std::string_view lesson : kEnumNames<TutorialDoneMenu>)
      record["tutorialDoneMenu"][std::string(lesson)] = true;
    record.merge_patch(Json::parse(changes));
    Boot(record.dump());
    Run("wait 0.6");
  }
};

}  // namespace tb
