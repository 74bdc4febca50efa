#include "engine/backend/sdl/PadRumble.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

using rumble::Segment;

// Each segment comes out once the one before has run its milliseconds, timed from when it fell
// due, so a late poll plays the next one at once and does not stretch the pattern.
TEST(PadRumbleTest, HandsOutEachSegmentWhenTheOneBeforeHasRun) {
    PadRumble pad;
    pad.Start({{40, 1.0f}, {20, 0.0f}, {300, 0.5f}}, 1000);
    EXPECT_EQ(pad.Due(1000), (Segment{40, 1.0f}));
    EXPECT_EQ(pad.Due(1000), std::nullopt);
    EXPECT_EQ(pad.Due(1039), std::nullopt);
    EXPECT_EQ(pad.Due(1045), (Segment{20, 0.0f}));
    EXPECT_EQ(pad.Due(1059), std::nullopt) << "due at 1060: 1040 + 20, whatever the late poll";
    EXPECT_EQ(pad.Due(1060), (Segment{300, 0.5f}));
    EXPECT_TRUE(pad.idle()) << "nothing more to hand out";
    EXPECT_EQ(pad.Due(5000), std::nullopt);
}

TEST(PadRumbleTest, ANewPulseReplacesWhatIsLeftOfTheOld) {
    PadRumble pad;
    pad.Start({{300, 1.0f}, {20, 0.0f}, {300, 1.0f}}, 0);
    ASSERT_TRUE(pad.Due(0).has_value());
    pad.Start({{20, 1.0f}}, 100);
    EXPECT_EQ(pad.Due(100), (Segment{20, 1.0f}));
    EXPECT_EQ(pad.Due(400), std::nullopt);
    EXPECT_TRUE(pad.idle());
}

}  // namespace
}  // namespace engine
