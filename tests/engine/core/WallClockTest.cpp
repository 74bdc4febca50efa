/*
 * Compares the engine's wall clock with the system clock, first with no other clock installed,
 * then around the lifetime of one driven by game frames.
 */
#include "engine/core/WallClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "tests/support/HeadlessEngine.h"

namespace {

double SystemNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

TEST(WallClock, ReadsTheSystemClockWhenNoneIsInstalled) {
    // The two clocks are read one after the other, hence the tolerance.
    EXPECT_LE(std::fabs(engine::WallClock::NowSeconds() - SystemNow()), 1.0);
}

TEST(WallClock, GameTimeClockAdvancesWithUnscaledFramesAndStepsAsideWhenDestroyed) {
    testsupport::HeadlessEngine headless(0.5f);
    {
        engine::GameTimeWallClock clock(1000.0);
        headless.Step(4);  // the first frame starts at 0 s
        // Four frames of 0.5 s start at 0, 0.5, 1 and 1.5, giving 1000 + 1.5.
        EXPECT_DOUBLE_EQ(engine::WallClock::NowSeconds(), 1001.5);
        engine::Time::SetTimeScale(0.0f);  // a frozen game still counts wall seconds
        headless.Step(2);
        EXPECT_DOUBLE_EQ(engine::WallClock::NowSeconds(), 1002.5);
        engine::Time::SetTimeScale(1.0f);
    }
    EXPECT_LE(std::fabs(engine::WallClock::NowSeconds() - SystemNow()), 1.0);
}

}  // namespace
