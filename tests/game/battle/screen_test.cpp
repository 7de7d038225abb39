// The camera and the light, the testers' cheats, and the routines that no rule starts.
#include "battle/world/camera_billboard.hpp"
#include "battle/world/camera_shake.hpp"
#include "engine/engine.hpp"
#include "engine/scene/camera.hpp"
#include "engine/tween/tween.hpp"
#include "engine/world/light.hpp"
#include "tests/game/battle/battle_fixture.hpp"

namespace tb {
namespace {

class BattleScreenTest : public BattleFixture {
 protected:
  // The waves are held back, so nothing but the test moves the camera, the light or the pieces.
  void SetUp() override { BeginQuiet(); }
};

TEST_F(BattleScreenTest, TheCameraFitsANewShapeAndStandbyPiecesKeepTheirTiles) {
  const Ally& hero = Place(Plain(Hero::Kyle), 22);
  // The shape changes in the middle of a shake. The camera must come to rest at the place for the
  // new shape, not at the one where the shake began.
  CameraShake::Invoke();
  Wait(0.1f);
  driver().engine().SetAspect(0.5f);
  Wait(1);
  EXPECT_NEAR(Camera::Main()->orthographicSize, 14.4f, 1e-4);
  EXPECT_NEAR(glm::distance(Camera::Main()->node().localPosition(), Vec3(0, 14.59f, 15.02f)), 0, 1e-4);
  // Standby pieces must follow their tiles when the view changes, and the last of these checks
  // keeps the tile clear of the sell area.
  EXPECT_EQ(hero.node().position(), hero.spot());
  EXPECT_FALSE(GameUICore::IsOnSellCanvasArea(Camera::Main()->WorldToScreenPoint(hero.spot())));
}

TEST_F(BattleScreenTest, AShakeAskedForDuringAShakeIsDropped) {
  const Node& camera = Camera::Main()->node();
  const Vec3 rest = camera.localPosition();
  CameraShake::Invoke();
  CameraShake::Invoke();
  Wait(0.1f);
  CameraShake::Invoke();
  Wait(0.15f);
  // This is 0.25 seconds after the first call but 0.15 after the last, so a shake that was
  // restarted or queued would still be moving the camera.
  EXPECT_FALSE(tween::IsTweening(camera));
  EXPECT_NEAR(glm::distance(camera.localPosition(), rest), 0, 1e-4);
}

TEST_F(BattleScreenTest, TheSunCrossesTheSkyWithTheLightValue) {
  const Node& sun = world().node().At("lightDay");
  core().ChangeColor(0.5f);
  Wait(1.1f);
  EXPECT_EQ(sun.Get<Light>().color, (Color{0.83f, 0.51f, 0.41f}));
  // Directions are compared instead of angles, because different angles can describe the same
  // rotation.
  EXPECT_NEAR(glm::distance(sun.forward(), FromEuler({50, -80, 0}) * kForward), 0, 1e-3);
}

TEST_F(BattleScreenTest, ABillboardFacesTheCameraOnTheAxesThatItMay) {
  const auto facing = [&](bool pitches) {
    auto billboard = std::make_unique<CameraBillboard>();
    // The choice is made before the billboard joins the scene, since its direction is read
    // straight after, with no frame in between.
    billboard->BillboardX = pitches;
    return world().node().AddChild("sign").Add(std::move(billboard)).node().forward();
  };
  EXPECT_NEAR(glm::dot(facing(true), Camera::Main()->viewDirection()), -1, 1e-4);
  // Without pitch it turns about the upright axis alone, so its forward direction stays level.
  EXPECT_NEAR(facing(false).y, 0, 1e-4);
}

TEST_F(BattleScreenTest, CheatsNeedTheTesterFlagAndABadSpawnListChangesNothing) {
  const int rubies = core().ruby;
  // The pass without the flag runs first, on an empty field; in the other order the tester's
  // pieces would still be there and spoil its checks.
  for (bool isTester : {false, true}) {
    player().IsObrin = isTester;
    core().DebugRubyAddClick();
    core().DebugAddHero(3, 2);
    core().DebugAddItemRandom();
    EXPECT_EQ(core().ruby - rubies, isTester ? 1000 : 0);
    EXPECT_EQ(HeroOn(6) != nullptr, isTester);
    EXPECT_EQ(ItemOn(9) != nullptr, isTester);
  }
  core().DebugSetEnemy("1.1.0");
  core().DebugSetEnemy("bat");
  EXPECT_EQ(core().enemyInfos.size(), 3u);
}

TEST_F(BattleScreenTest, TheWaveClearInterludeSendsHeroesBackAndPaysRubyByRuby) {
  const Ally& hero = Place(Plain(Hero::Kyle), 3);
  core().StartClick();
  // Spawning is stopped and the enemies are put away, so that the clearing started by hand is the
  // one that runs.
  core().WaveEnemyCreateCoroutineStop();
  PoolDeactivateAll(world().poolEnemy.holder());
  // Moved after the wave has started, the hero holds tile 4 just for that wave and is sent back to
  // 3 when it is cleared.
  DragTile(3, 4);
  const int rubies = core().ruby;
  core().StartTask(core().WaveClear());
  Wait(3);
  EXPECT_EQ(hero.tile(), 3);
  // Wave 1 is the one cleared, hence index 1. The sum is checked after three seconds because it is
  // paid out bit by bit.
  EXPECT_EQ(core().ruby - rubies, GameCommon::GAME_BATTLE_WAVE_REWARD[1]);
  EXPECT_EQ(core().wave, 2);
}

TEST_F(BattleScreenTest, TheBossBannerSweepsPastAndStartsTheWave) {
  core().StartTask(core().bossWavePanelShow());
  core().FloatingTextAdd("Here it comes");
  Wait(1);
  EXPECT_TRUE(IsVisible("bossWavePanel/text"));
  EXPECT_EQ(TextAt("floatingTextLayout/propertyText"), "Here it comes");
  Wait(1.2f);
  EXPECT_FALSE(IsVisible("bossWavePanel/text"));
  // The waves were held back before, so the enemies here come from the banner's routine.
  EXPECT_GT(core().EnemyCount(), 0);
}

TEST_F(BattleScreenTest, TheOtherAttackStaysOnItsTarget) {
  Ally& hero = Place(Plain(Hero::Kyle), 3);
  // The usual attack is stopped first, so the damage measured comes from the routine under test.
  hero.StopAttack();
  const Enemy& first = Spawn();
  hero.StartTask(hero.FindEnemy());
  const Enemy& further = Spawn(kBesideTheBoard + 2);
  Wait(2.5f);
  // More than 250 damage at 100 a shot means at least three hits in 2.5 seconds, while the second
  // enemy loses nothing.
  EXPECT_GT(DamageTo(first), 2.5f * kHeroPower);
  EXPECT_EQ(DamageTo(further), 0);
}

}  // namespace
}  // namespace tb
