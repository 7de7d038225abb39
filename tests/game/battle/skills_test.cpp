// Heroes shooting at enemies: targets, shields, and every type of skill.
#include "engine/scene/camera.hpp"
#include "engine/scene/path.hpp"
#include "tests/game/battle/battle_fixture.hpp"

namespace tb {
namespace {

using enum GameSkillType;
using enum GameSkillCondition;

/// Within the spread of shots and burns.
auto About(float damage) { return ::testing::FloatNear(damage, 0.051f * damage); }

// Enemies are spawned by their distance along the path and heroes placed by tile, so each case
// sets up its ranges exactly. Time then runs through Wait, WaitUntil or AwaitHit, and the effect
// is read from damage, speed or stats.
class SkillsTest : public BattleFixture {
 protected:
  void SetUp() override { BeginQuiet(); }

  // The health at the moment of the call is the baseline, so a hit that landed earlier does not
  // count, while a burn or a splash ends the wait as well as a shot does. On a timeout the ASSERT
  // leaves only this helper, and the test itself goes on.
  void AwaitHit(const Enemy& enemy) {
    const float health = enemy.health;
    ASSERT_TRUE(driver().WaitUntil([&] { return enemy.health < health; }));
  }

  /// Runs until the hero's next shot has hit, and lets it fire no more.
  void OneShot(Ally& hero, const Enemy& enemy) {
    AwaitHit(enemy);
    hero.StopAttack();
  }
};

TEST_F(SkillsTest, AHeroOnTheBoardShootsTheFurthestEnemyInRangeOnceASecond) {
  Place(Plain(Hero::Kyle), 3);
  Place(Plain(Hero::Stacy), 9);
  const Enemy& behind = Spawn(kBesideTheBoard - 2);
  const Enemy& front = Spawn(kBesideTheBoard + 2);
  const Enemy& outOfRange = Spawn(core().monsterPath->length() - 1);
  // At one shot a second this covers three shots and the flight of the third, and ends before a
  // fourth can land.
  Wait(2.7f);
  EXPECT_THAT(DamageTo(front), About(3 * kHeroPower));
  EXPECT_EQ(DamageTo(behind) + DamageTo(outOfRange), 0);
  // Tile 9 is off the board, so the hero there must not have counted a single shot.
  EXPECT_EQ(HeroOn(9)->allyInfo->hitCount, 0);
}

TEST_F(SkillsTest, AnAreaShotHitsAllAroundItsLandingAndACriticalOneSaysSo) {
  GameCharacter& hero = Plain(Hero::Browny);
  hero.splashRange = GameCommon::GAME_HERO_ATTACK_TYPE_AREA_CODE;
  // A certain critical makes the damage predictable: 150 percent of a power of 100 gives the 150
  // expected below.
  hero.criticalChance = 100;
  Ally& ally = Place(hero, 3);
  const Enemy& target = Spawn();
  // The two bystanders stand 2.4 and 2.6 behind the target, which pins the radius of the splash
  // between those distances.
  const Enemy& near = Spawn(kBesideTheBoard - 2.4f);
  const Enemy& far = Spawn(kBesideTheBoard - 2.6f);
  OneShot(ally, target);
  EXPECT_THAT(DamageTo(near), About(150));
  EXPECT_EQ(DamageTo(far), 0);
  Wait(0.2f);
  EXPECT_THAT(TextAt("damageText/text"), ::testing::StartsWith("CRITICAL\n"));
}

TEST_F(SkillsTest, TheNumbersOfAVolleyStandApartAndALoneOneIsCentred) {
  // The hero waits on tile 9, where it does not shoot, and only lends its record. The numbers on
  // screen therefore come from the direct Hit calls alone.
  const AllyRecord shot = Place(Plain(Hero::Kyle), 9).allyInfo->DeepCopy();
  Enemy& enemy = Spawn();
  const auto numbersOf = [&](int hits) {
    for (int i = 0; i < hits; ++i) enemy.Hit(shot);
    // Half a second in, the numbers are still showing, so the active children of the pool are
    // exactly those of this volley.
    Wait(0.5f);
    std::vector<Vec3> places;
    for (const Node& number : core().node().At("SafeArea/pool/damageText").children()) {
      if (number.activeSelf()) places.push_back(number.At("text").position());
    }
    // The numbers must be gone again before the next call, or the lone number would be counted
    // together with the volley.
    Wait(1);
    return places;
  };
  const std::vector<Vec3> volley = numbersOf(4);
  ASSERT_EQ(volley.size(), 4u);
  // Comparing each number with those before it covers all six pairs of the four.
  for (int a = 0; a < 4; ++a) {
    for (int b = 0; b < a; ++b) EXPECT_GT(glm::distance(volley[a], volley[b]), 30);
  }
  // Taken before the lone hit but compared with a number read half a second later, which works
  // because the enemy stands still.
  const Vec3 center = Camera::Main()->WorldToScreenPoint(enemy.TransformCenterGet());
  EXPECT_LT(glm::distance(Vec2(numbersOf(1).at(0)), Vec2(center)), 1);
}

TEST_F(SkillsTest, AShieldGrowsWithTheWaveAndStopsShotsButNotBurns) {
  // The template is changed before Spawn, because the shield count is expected to be settled as
  // soon as the enemy exists.
  slime.shield = 3;
  slime.shieldChange = 0.5f;
  core().wave = 5;
  // The burn deals 60 in all over 3 seconds, which is 20 a second.
  Ally& hero = Place(Skilled(Hero::Billy, Dot, {3, 60}), 3);
  const Enemy& enemy = Spawn();
  EXPECT_EQ(enemy.shieldCount, 5);
  // One lost shield means one shot has landed. Stopping the hero there leaves a single burn to
  // measure, with no second one to renew it.
  driver().WaitUntil([&] { return enemy.shieldCount == 4; });
  hero.StopAttack();
  EXPECT_EQ(DamageTo(enemy), 0);
  EXPECT_TRUE(enemy.IsOnDebuff(static_cast<EnemyDebuff>(hero.allyInfo->allyData->property)));

  // Just past the first second one tick of 20 has fallen. Three seconds later the burn is over at
  // 60, and its entry must have left the history.
  Wait(1.1f);
  EXPECT_THAT(DamageTo(enemy), About(20));
  Wait(3);
  EXPECT_THAT(DamageTo(enemy), About(60));
  EXPECT_TRUE(enemy.hitHistoryList.empty());
}

TEST_F(SkillsTest, TheStrongestSlowCountsAndAStunBeatsThemAll) {
  Enemy& enemy = Spawn(1, 2);
  // The hits come from records built on the spot, with no hero placed, so all three effects begin
  // in the same frame.
  const auto apply = [&](const GameCharacter& hero) {
    enemy.Hit(AllyInfo(*core().gameManager, 0, hero).DeepCopy());
  };
  apply(Skilled(Hero::Bubble, Slow, {3, 30}));
  apply(Skilled(Hero::Pain, GaeSlow, {0, 2, 50}));
  apply(Skilled(Hero::Worker, Stun, {1}));
  // The samples fall at 0.5, 1.5, 2.5 and 3.5 seconds. The stun ends after 1 second, the 50
  // percent slow after 2 and the 30 percent slow after 3, so a speed of 2 goes through 0, 1 and
  // 1.4 before it is whole again.
  for (float speed : {0.f, 1.f, 1.4f, 2.f}) {
    Wait(0.5f);
    EXPECT_FLOAT_EQ(enemy.speed, speed);
    Wait(0.5f);
  }
}

TEST_F(SkillsTest, AHitCountSkillActsOnTheShotsThatCarryItsMultiples) {
  // The stun of half a second is shorter than the second between shots, so one found after a hit
  // belongs to that hit and is not left over from the last.
  Place(Skilled(Hero::Worker, Stun, {0.5f}, HitCount, 3), 3);
  const Enemy& enemy = Spawn();
  std::vector<int> stunning;
  for (int shot = 1; shot <= 7; ++shot) {
    AwaitHit(enemy);
    if (enemy.IsOnDebuff(EnemyDebuff::Stun)) stunning.push_back(shot);
  }
  // A shot carries the count of those before it: the fourth carries 3 and the seventh carries 6.
  // The first carries 0, which must not trigger the skill.
  EXPECT_THAT(stunning, ::testing::ElementsAre(4, 7));
}

TEST_F(SkillsTest, SelfBuffsDoNotStackAndRunOut) {
  // Pointers to the getters let one loop body check three different stats.
  struct Case {
    GameSkillType type;
    float (AllyInfo::*stat)() const;
    float buffed;
  };
  // With 25 percent, power goes from 100 to 125 and critical damage from 150 to 175. Attack speed
  // is the time between shots, so it shrinks to 1 / 1.25 = 0.8.
  for (const auto& [type, stat, buffed] : {Case{SelfAttackPower, &AllyInfo::GetAttackPower, 125},
                                           Case{SelfAttackSpeed, &AllyInfo::GetAttackSpeed, 0.8f},
                                           Case{SelfCriticalDamage, &AllyInfo::GetCriticalDamage, 175}}) {
    Ally& hero = Place(Skilled(Hero::Kyle, type, {3, 25}), 3);
    const AllyInfo& info = *hero.allyInfo;
    const float plain = (info.*stat)();
    Enemy& enemy = Spawn();
    AwaitHit(enemy);
    // The second hit applies the buff again while the first still runs. If they stacked, power
    // would read 150 instead of 125.
    AwaitHit(enemy);
    EXPECT_FLOAT_EQ((info.*stat)(), buffed) << NameOf(type);
    // With no enemy left, no hit can renew the buff, and 3.1 seconds outlast its 3.
    enemy.DebugKill();
    Wait(3.1f);
    EXPECT_FLOAT_EQ((info.*stat)(), plain) << NameOf(type);
    // The next case needs tile 3 free, and the sell price is put back among the rubies.
    hero.Remove(nullptr, false);
    core().RubyUpdate(hero.sellPrice(), true, false);
  }
}

TEST_F(SkillsTest, NeighbourBuffsAddUpAndFollowMovesAndSales) {
  // Tile 4 is the middle of the board, with 1, 3, 5 and 7 beside it. The reference is kept
  // throughout, so the later checks see the stats change in place.
  const AllyInfo& centre = *Place(Plain(Hero::Kyle), 4).allyInfo;
  const GameCharacter& john = Skilled(Hero::John, NearAttackPower, {10}, GameSkillCondition::Tile);
  Place(john, 1);
  Place(john, 3, 2);
  Place(Skilled(Hero::Robert, NearAttackSpeed, {25}, GameSkillCondition::Tile), 5);
  Place(Skilled(Hero::Mia, NearCriticalDamage, {30}, GameSkillCondition::Tile), 7);
  // Two buffs of 10 add up to 120. One of 25 shortens the interval to 0.8, and one of 30 lifts
  // critical damage from 150 to 180.
  EXPECT_FLOAT_EQ(centre.GetAttackPower(), 120);
  EXPECT_FLOAT_EQ(centre.GetAttackSpeed(), 0.8f);
  EXPECT_FLOAT_EQ(centre.GetCriticalDamage(), 180);

  DragTile(1, 0);
  EXPECT_FLOAT_EQ(centre.GetAttackPower(), 110) << "a corner is no neighbour of the centre";
  EXPECT_FLOAT_EQ(HeroOn(0)->allyInfo->GetAttackPower(), 120) << "its own buff and tile 3's";
  // The drop point is where heroes are sold, so the buff of tile 5 has to go with its hero.
  Run("drag tile:5 270,920");
  EXPECT_FLOAT_EQ(centre.GetAttackSpeed(), 1);
}

TEST_F(SkillsTest, AnAreaStunHurtsAndStopsTheCrowd) {
  Ally& hero = Place(Skilled(Hero::Iceman, AoeStun, {1, 80}), 3);
  const Enemy& target = Spawn();
  // It gets a speed of its own, so that the zero below can only come from the stun.
  const Enemy& near = Spawn(kBesideTheBoard - 2, 0.1f);
  OneShot(hero, target);
  // The splash has no spread, hence the exact comparison. The target takes the same 80 on top of
  // its shot of about 100.
  EXPECT_FLOAT_EQ(DamageTo(near), 80);
  EXPECT_EQ(near.speed, 0);
  EXPECT_THAT(DamageTo(target) - 80, About(100));
}

TEST_F(SkillsTest, AnEnemyKilledByTheSplashOfItsOwnHitPaysOnce) {
  Ally& hero = Place(Skilled(Hero::Iceman, AoeStun, {1, 80}), 3);
  Enemy& enemy = Spawn();
  // Either the shot of about 100 or the splash of 80 is enough to kill, so a death handled twice
  // would pay 20.
  enemy.health = 50;
  const int rubies = core().ruby;
  OneShot(hero, enemy);
  EXPECT_EQ(core().ruby - rubies, 10);
}

TEST_F(SkillsTest, ASlowZoneSlowsWhoeverStandsInItWhileItLasts) {
  GameCharacter& pain = Skilled(Hero::Pain, GaeSlow, {2, 0.2f, 50}, HitCount, 1);
  pain.splashRange = GameCommon::GAME_HERO_ATTACK_TYPE_AREA_CODE;
  Ally& hero = Place(pain, 3);
  // The count is set by hand so that the very first shot already carries the multiple that lays
  // the zone.
  hero.allyInfo->hitCount = 1;
  OneShot(hero, Spawn());

  // Both enemies arrive after the landing, so only standing in the zone can slow them. At a speed
  // of 0.1 they hardly move while it lasts.
  const Enemy& inside = Spawn(kBesideTheBoard - 1, 0.1f);
  const Enemy& outside = Spawn(kBesideTheBoard - 2, 0.1f);
  // Each slow lasts 0.2 seconds, so one still felt after a whole second has been renewed by the
  // zone. The zone itself ends after 2 seconds, before the last check.
  Wait(1);
  EXPECT_FLOAT_EQ(inside.speed, 0.05f);
  EXPECT_FLOAT_EQ(outside.speed, 0.1f);
  Wait(1.5f);
  EXPECT_FLOAT_EQ(inside.speed, 0.1f);
}

TEST_F(SkillsTest, EachLaserHeroFiresABeamOfItsOwnAfterItsShots) {
  const GameCharacter& slash = Skilled(Hero::Slash, Laser, {3, 0.5f, 40}, HitCount, 5);
  Ally& first = Place(slash, 3);
  Ally& second = Place(slash, 4);
  const Enemy& enemy = Spawn();
  const Enemy& aside = Spawn(kBesideTheBoard - 3);
  for (Ally* hero : {&first, &second}) {
    // A count of 5 makes the beam due at once, without five ordinary shots whose damage would blur
    // the sum.
    hero->allyInfo->hitCount = 5;
    hero->FindEnemyStart();
  }
  Wait(3.5f);
  // A beam of 3 seconds striking every 0.5 lands 6 times for 40, so two heroes deal 480. The exact
  // comparison also rules out ordinary shots in that time.
  EXPECT_FLOAT_EQ(DamageTo(enemy), 2 * 6 * 40);
  EXPECT_EQ(DamageTo(aside), 0);
  EXPECT_EQ(first.allyInfo->hitCount, 0);
}

TEST_F(SkillsTest, ATornadoStrikesOnItsBeatAndPullsEnemiesBack) {
  Ally& hero = Place(Skilled(Hero::Tai, Tornado, {2.5f, 1, 30}), 3);
  const Enemy& enemy = Spawn();
  OneShot(hero, enemy);
  const float shot = DamageTo(enemy);
  // The first strike is due a full second after the landing, so at 0.9 only the shot itself may
  // have hurt.
  Wait(0.9f);
  EXPECT_EQ(DamageTo(enemy), shot);
  Wait(3);
  EXPECT_LT(enemy.distanceTravelled, kBesideTheBoard - 2.5f);

  // One that keeps pace with the pull stays in it for every strike.
  hero.FindEnemyStart();
  const Enemy& walker = Spawn(kBesideTheBoard + 1, 2);
  OneShot(hero, walker);
  const float before = DamageTo(walker);
  Wait(4);
  // In its 2.5 seconds the tornado strikes at 1 and 2, which makes two strikes of 30.
  EXPECT_NEAR(DamageTo(walker) - before, 2 * 30, 0.1f);
}

TEST_F(SkillsTest, AShotInFlightEndsWithTheField) {
  GameCharacter& browny = Plain(Hero::Browny);
  browny.splashRange = GameCommon::GAME_HERO_ATTACK_TYPE_AREA_CODE;
  const Ally& hero = Place(browny, 3);
  Spawn();
  // The count rises when a shot is fired, not when it lands, so this stops with the shot still in
  // the air.
  driver().WaitUntil([&] { return hero.allyInfo->hitCount == 1; });
  core().PoolClear();
  core().RubyUpdate(hero.sellPrice(), true, false);
  // The new enemy stands where the old one did, so a shot that outlived the clearing would find it
  // within the second that follows.
  const Enemy& next = Spawn();
  Wait(1);
  EXPECT_EQ(DamageTo(next), 0);
}

}  // namespace
}  // namespace tb
