// A short form of tools/balance.py: it notices tables or rules that have moved far from where they were
// fitted.
#include "tests/game/lobby/lobby_fixture.hpp"

namespace tb {
namespace {

class BalanceTest : public LobbyFixture {
 protected:
  int Wins(int stage, int heroLevel, const std::string& style, int battles) {
    Json changes;
    for (const std::string_view hero : kEnumNames<Hero>)
      changes["hero"][std::string(hero)] = {{"Level", heroLevel}, {"Card", 0}};
    int wins = 0;
    for (int seed = 1; seed <= battles; ++seed) {
      options.seed = seed;
      BootAt(stage, changes.dump().c_str());
      wins += Run("tap battle\n play " + style)["won"].get<bool>();
    }
    return wins;
  }
};

TEST_F(BalanceTest, TheFirstStagesNeedAPlayerButNoLevels) {
  EXPECT_EQ(Wins(1, 1, "idle", 1), 0);
  EXPECT_GE(Wins(4, 1, "casual", 4), 3);
}

TEST_F(BalanceTest, TheMiddleStagesNeedLevels) {
  EXPECT_EQ(Wins(25, 1, "casual", 3), 0);
  EXPECT_GE(Wins(25, 5, "casual", 5), 2);
}

TEST_F(BalanceTest, TheLastStageCanBeWonAtPar) { EXPECT_GE(Wins(70, 10, "casual", 5), 2); }

}  // namespace
}  // namespace tb
