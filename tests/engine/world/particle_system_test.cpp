/*
 * Runs a particle system on a node and reads back its living particles to check how bursts,
 * streams and trails start, age and end.
 */
#include "engine/world/particle_system.hpp"

#include <algorithm>

#include "engine/time.hpp"
#include "tests/support/engine_fixture.hpp"

namespace tb {
namespace {

class ParticleSystemTest : public EngineFixture {
 protected:
  std::vector<Particle> Living() const {
    std::vector<Particle> particles;
    system.Collect(kNoRotation, particles);
    return particles;
  }

  // Declared before the system, which is added to it during initialisation.
  Node& node = scene().AddChild("effect");
  ParticleSystem& system = node.Add<ParticleSystem>();
};

TEST_F(ParticleSystemTest, APooledBurstStartsOverWhereItsNodeWasPutThatFrame) {
  system.burst = 5;
  system.worldSpace = true;
  RunSeconds(0.5f);
  EXPECT_EQ(Living().size(), 5u);

  node.SetActive(false);
  node.SetActive(true);
  // Moved after the restart but before the next frame, so the burst has to wait for that frame to
  // take its place.
  node.SetPosition({3, 0, 0});
  RunFrames(1);
  ASSERT_EQ(Living().size(), 5u);
  EXPECT_EQ(Living()[0].centre, Vec3(3, 0, 0));

  RunSeconds(1.1f);
  EXPECT_TRUE(Living().empty());
}

TEST_F(ParticleSystemTest, AStreamFollowsGameTimeAndDiesAwayAfterStop) {
  system.rate = 20;
  RunSeconds(2);
  // At 20 a second, 20 alive means a life of one second; half a second after the stop 10 are left.
  EXPECT_NEAR(Living().size(), 20, 1);

  system.Stop();
  Time::SetScale(0);
  RunSeconds(2);
  EXPECT_NEAR(Living().size(), 20, 1);

  Time::SetScale(1);
  RunSeconds(0.5f);
  EXPECT_NEAR(Living().size(), 10, 1);
  system.Clear();
  EXPECT_TRUE(Living().empty());
}

TEST_F(ParticleSystemTest, ATrailFillsTheWayThatAFastShotCameInOneFrame) {
  system.trail = 1;
  system.worldSpace = true;
  // Gives the trail a starting place. The 4 units moved next then hold one particle per unit.
  RunFrames(1);
  node.SetPosition({4, 0, 0});
  RunFrames(1);

  std::vector<float> places;
  for (const Particle& particle : Living()) places.push_back(particle.centre.x);
  std::ranges::sort(places);
  EXPECT_EQ(places, (std::vector<float>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace tb
