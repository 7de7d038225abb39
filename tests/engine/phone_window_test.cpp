/*
 * Checks how a window becomes a phone-shaped picture, which size texts are accepted, and how many
 * fixed steps a late frame may run.
 */
#include <gtest/gtest.h>

#include "engine/platform/frame_pacer.hpp"
#include "engine/platform/phone_shape.hpp"

namespace tb {
namespace {

TEST(PhoneShape, LeavesBarsAroundAWindowOfAnotherShape) {
  EXPECT_EQ(PhoneShape({400, 800}).size, glm::ivec2(400, 800));
  EXPECT_EQ(PhoneShape({360, 1000}).size, glm::ivec2(360, 840));

  // 960 high allows 540 wide, which leaves bars of 230 on each side. Pixel 770 is thus the right
  // edge, and 690 lies 270 above the bottom: 270 / 540 * 1000 = 500.
  const PhoneShape wide({1000, 960});
  EXPECT_EQ(wide.size, glm::ivec2(540, 960));
  EXPECT_EQ(wide.ToScreen({230, 960}), Vec2(0, 0));
  EXPECT_EQ(wide.ToScreen({770, 690}), Vec2(1000, 500));
  EXPECT_EQ(wide.ToPixel({1000, 500}), Vec2(770, 690));
}

TEST(PhoneShape, ReadsOnlySizesThatAWindowCanHave) {
  EXPECT_EQ(ParseWindowSize("540x960"), glm::ivec2(540, 960));
  for (const char* text : {"", "540", "540x", "0x960", "-540x960", "540x960x2", "540x99999"}) {
    EXPECT_FALSE(ParseWindowSize(text)) << text;
  }
}

TEST(FramePacer, CatchesUpALittleAndLetsTheRestGo) {
  const FramePacer::Clock::time_point start;
  const auto step = FramePacer::kStep;
  FramePacer pacer(start);
  EXPECT_EQ(pacer.TakeSteps(start), 1);
  EXPECT_EQ(pacer.TakeSteps(start + step / 2), 0);
  EXPECT_EQ(pacer.TakeSteps(start + step * 2), 2);
  // Ninety-eight steps are due here. Those above the limit are dropped, so the next one falls at
  // 101.
  EXPECT_EQ(pacer.TakeSteps(start + step * 100), FramePacer::kMostStepsAtOnce);
  EXPECT_EQ(pacer.nextStep(), start + step * 101);
}

}  // namespace
}  // namespace tb
