/*
 * Drives a timer scheduler by hand through Tick(scaled, unscaled), where the first number advances
 * game-clock timers and the second real-clock ones, and checks when callbacks run. Schedule hands
 * back a handle, and cancelling, pausing, resuming and querying go through that handle. The
 * table-driven part measures on which tick a delay is reached; the later tests cover calls made
 * from inside callbacks, bad input and the lookup of the current scheduler. No wall clock is
 * involved, so the results follow from the deltas passed in.
 */
#include "engine/timer/TimerScheduler.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tests/support/CaseNames.h"
#include "tests/support/LogCapture.h"

using testsupport::LogCapture;

namespace engine {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

// Ticks until the callback fired and returns on which tick (1-based), or 0 within `maxTicks`.
int TickOfFiring(TimerScheduler& timers, bool& fired, float scaled, float unscaled, int maxTicks) {
    // `fired` must be false on entry: it is read after a tick without being reset, so a stale true
    // would give 1 whatever the delay.
    for (int tick = 1; tick <= maxTicks; ++tick) {
        timers.Tick(scaled, unscaled);
        if (fired) {
            return tick;
        }
    }
    return 0;
}

struct FiringCase {
    const char* label;
    float delay;
    TimerClock clock;
    // Seconds of game time per tick; `unscaled` is the real time of the same tick, so 0 here with
    // FRAME there is a frozen game.
    float scaled;
    float unscaled;
    int expectedTick;  // 0: never within 100 ticks

    // GoogleTest finds this by argument-dependent lookup and prints the label in failures instead
    // of the struct's bytes.
    friend void PrintTo(const FiringCase& c, std::ostream* os) { *os << c.label; }
};

class TimerFiring : public ::testing::TestWithParam<FiringCase> {};

TEST_P(TimerFiring, FiresOnceOnTheFirstTickThatReachesTheDelay) {
    const FiringCase& c = GetParam();
    TimerScheduler timers;
    int calls = 0;
    bool fired = false;
    timers.Schedule(c.delay, [&] { fired = true; ++calls; }, c.clock);
    EXPECT_FALSE(fired) << "never inside Schedule";
    EXPECT_EQ(TickOfFiring(timers, fired, c.scaled, c.unscaled, 100), c.expectedTick);
    // Ten further ticks would expose a timer that rearms itself; in the frozen case they confirm
    // that it still has not fired.
    for (int i = 0; i < 10; ++i) {
        timers.Tick(c.scaled, c.unscaled);
    }
    EXPECT_EQ(calls, c.expectedTick == 0 ? 0 : 1) << "one-shot";
}

// Expected ticks are the delay divided by the delta of the timer's own clock, rounded up, with a
// minimum of 1. 0.5 s in steps of 0.2 passes 0.2 and 0.4 and is reached at 0.6, so 3; 0.1 s at
// half of 1/60 takes 12. Six steps of 1/60 equal 0.1 only up to float rounding, and the case pins
// that no seventh tick is needed.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimerFiring,
    ::testing::Values(
        FiringCase{"zero_delay_next_tick", 0.0f, TimerClock::Game, FRAME, FRAME, 1},
        FiringCase{"zero_delay_even_on_zero_delta", 0.0f, TimerClock::Game, 0.0f, 0.0f, 1},
        FiringCase{"tenth_of_second_is_six_frames", 0.1f, TimerClock::Game, FRAME, FRAME, 6},
        FiringCase{"half_second_at_fifth_steps", 0.5f, TimerClock::Game, 0.2f, 0.2f, 3},
        FiringCase{"exact_one_step", 0.2f, TimerClock::Game, 0.2f, 0.2f, 1},
        FiringCase{"half_time_scale_doubles_frames", 0.1f, TimerClock::Game, FRAME / 2, FRAME, 12},
        FiringCase{"game_timer_frozen_at_time_scale_zero", 0.1f, TimerClock::Game, 0.0f, FRAME, 0},
        FiringCase{"real_timer_ignores_time_scale_zero", 0.1f, TimerClock::Real, 0.0f, FRAME, 6},
        FiringCase{"real_timer_ignores_slow_motion", 0.1f, TimerClock::Real, FRAME / 4, FRAME, 6}),
    testsupport::NamedBy(&FiringCase::label));

TEST(TimerScheduler, CancelStopsATimerAndReportsWhetherItWasActive) {
    TimerScheduler timers;
    bool fired = false;
    const TimerHandle handle = timers.Schedule(0.1f, [&] { fired = true; });
    EXPECT_TRUE(timers.IsActive(handle));
    EXPECT_TRUE(timers.Cancel(handle));
    EXPECT_FALSE(timers.IsActive(handle));
    EXPECT_FALSE(timers.Cancel(handle));
    // Ten times the delay, so a timer that was still held would fire here.
    timers.Tick(1.0f, 1.0f);
    EXPECT_FALSE(fired);

    const TimerHandle other = timers.Schedule(0.0f, [] {});
    timers.Tick(FRAME, FRAME);
    EXPECT_FALSE(timers.IsActive(other)) << "a fired timer is no longer active";
    EXPECT_FALSE(timers.Cancel(other));
}

TEST(TimerScheduler, PauseHoldsTheRemainingTimeUntilResume) {
    TimerScheduler timers;
    bool fired = false;
    const TimerHandle handle = timers.Schedule(1.0f, [&] { fired = true; });
    timers.Tick(0.4f, 0.4f);
    // 0.4 of 1.0 s has passed, so 0.6 s must survive the pause; the ten 1 s ticks below would use
    // it up many times over.
    EXPECT_TRUE(timers.Pause(handle));
    EXPECT_FALSE(timers.Pause(handle)) << "already paused";
    EXPECT_TRUE(timers.IsPaused(handle));
    EXPECT_TRUE(timers.IsActive(handle)) << "a paused timer is still active";
    for (int i = 0; i < 10; ++i) {
        timers.Tick(1.0f, 1.0f);
    }
    EXPECT_FALSE(fired);
    EXPECT_NEAR(timers.Remaining(handle), 0.6f, 1e-5f);

    EXPECT_TRUE(timers.Resume(handle));
    EXPECT_FALSE(timers.Resume(handle)) << "not paused any more";
    // This step leaves 0.1 s of the 0.6 s, and the next one uses it up.
    timers.Tick(0.5f, 0.5f);
    EXPECT_FALSE(fired);
    timers.Tick(0.1f, 0.1f);
    EXPECT_TRUE(fired);
    EXPECT_FALSE(timers.Resume(handle)) << "fired";
}

TEST(TimerScheduler, TimersDueInOneTickFireByDueMomentThenCreationOrder) {
    TimerScheduler timers;
    std::vector<std::string> order;
    // Made first but due last, so creation order settles no more than the tie between b and c.
    timers.Schedule(0.3f, [&] { order.push_back("a 0.3"); });
    timers.Schedule(0.1f, [&] { order.push_back("b 0.1"); });
    timers.Schedule(0.1f, [&] { order.push_back("c 0.1"); });
    timers.Schedule(0.05f, [&] { order.push_back("d real 0.05"); }, TimerClock::Real);
    timers.Schedule(0.0f, [&] { order.push_back("e 0"); });
    // Game time runs at half speed: b and c fall due at 40 % of the frame, a never; d at 10 %.
    timers.Tick(0.25f, 0.5f);
    EXPECT_EQ(order, (std::vector<std::string>{"e 0", "d real 0.05", "b 0.1", "c 0.1"}));
    // Game time reaches 0.5 s, beyond a's 0.3 s.
    timers.Tick(0.25f, 0.5f);
    EXPECT_EQ(order.back(), "a 0.3");
}

TEST(TimerScheduler, CallbacksMayScheduleAndTheNewTimerWaitsForTheNextTick) {
    TimerScheduler timers;
    std::vector<std::string> order;
    timers.Schedule(0.0f, [&] {
        order.push_back("first");
        // Scheduled while Tick is still running the outer callback. Were a zero delay served in
        // the same tick, a callback that keeps rescheduling itself could hold Tick in an endless
        // loop.
        timers.Schedule(0.0f, [&] { order.push_back("chained"); });
    });
    timers.Tick(FRAME, FRAME);
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    timers.Tick(FRAME, FRAME);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "chained"}));
}

TEST(TimerScheduler, CallbacksMayCancelOrPauseTimersDueLaterInTheSameTick) {
    TimerScheduler timers;
    std::vector<std::string> order;
    // Both handles are captured by reference and filled in after the first timer is made; the
    // callback reads them when it runs, by which time they are set.
    TimerHandle cancelled;
    TimerHandle paused;
    timers.Schedule(0.1f, [&] {
        order.push_back("first");
        timers.Cancel(cancelled);
        timers.Pause(paused);
    });
    cancelled = timers.Schedule(0.2f, [&] { order.push_back("cancelled"); });
    paused = timers.Schedule(0.2f, [&] { order.push_back("paused"); });
    // One step of 0.5 s makes all three timers due, the first at 0.1 s and the others at 0.2 s, so
    // the callback runs before their turn.
    timers.Tick(0.5f, 0.5f);
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(timers.IsPaused(paused));

    timers.Resume(paused);
    timers.Tick(0.0f, 0.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "paused"})) << "was already due when paused";
}

TEST(TimerScheduler, ACallbackMayCancelItsOwnHandleHarmlessly) {
    TimerScheduler timers;
    TimerHandle self;
    // Starts true, so the false expected below must come from the callback's Cancel: a timer
    // counts as finished before its callback runs.
    bool cancelResult = true;
    self = timers.Schedule(0.0f, [&] { cancelResult = timers.Cancel(self); });
    timers.Tick(FRAME, FRAME);
    EXPECT_FALSE(cancelResult);
    EXPECT_EQ(timers.activeCount(), 0u);
}

TEST(TimerScheduler, BadArgumentsAreLoggedAndHandledSafely) {
    LogCapture log;
    TimerScheduler timers;

    // An empty callback yields an invalid handle, and the calls below must treat it as an unknown
    // timer: false, or 0 for the time left.
    const TimerHandle none = timers.Schedule(1.0f, nullptr);
    EXPECT_FALSE(none.valid());
    EXPECT_TRUE(log.Has(log::Level::Error, "empty callback"));
    EXPECT_FALSE(timers.IsActive(none));
    EXPECT_FALSE(timers.Cancel(none));
    EXPECT_FALSE(timers.Pause(none));
    EXPECT_EQ(timers.Remaining(none), 0.0f);

    bool fired = false;
    timers.Schedule(-3.0f, [&] { fired = true; });
    EXPECT_TRUE(log.Has(log::Level::Warning, "not a valid delay"));
    timers.Tick(0.0f, 0.0f);
    EXPECT_TRUE(fired) << "a negative delay counts as 0";

    bool nanFired = false;
    timers.Schedule(0.5f, [&] { nanFired = true; });
    // NaN spreads through any sum it enters and makes later comparisons false, so it must be
    // dropped before it touches the remaining time; the plain 0.5 s tick below then still fires
    // the timer.
    timers.Tick(std::numeric_limits<float>::quiet_NaN(), -1.0f);
    EXPECT_FALSE(nanFired) << "a non-finite or negative delta advances nothing";
    timers.Tick(0.5f, 0.5f);
    EXPECT_TRUE(nanFired);
}

TEST(TimerScheduler, ATickFromInsideACallbackIsRefused) {
    LogCapture log;
    TimerScheduler timers;
    int later = 0;
    // The nested step of 10 s would carry the 5 s timer past its end, so `later` staying 0 shows
    // that the inner call advanced nothing.
    timers.Schedule(0.0f, [&] { timers.Tick(10.0f, 10.0f); });
    timers.Schedule(5.0f, [&] { ++later; });
    timers.Tick(FRAME, FRAME);
    EXPECT_EQ(later, 0);
    EXPECT_TRUE(log.Has(log::Level::Error, "inside a timer callback"));
}

TEST(TimerScheduler, CancelAllDropsEveryTimer) {
    TimerScheduler timers;
    bool fired = false;
    timers.Schedule(0.0f, [&] { fired = true; });
    // One timer on each clock, so that CancelAll is seen to clear both.
    timers.Schedule(1.0f, [&] { fired = true; }, TimerClock::Real);
    timers.CancelAll();
    timers.Tick(5.0f, 5.0f);
    EXPECT_FALSE(fired);
    EXPECT_EQ(timers.activeCount(), 0u);
}

TEST(TimerScheduler, CurrentIsTheNewestLiveScheduler) {
    // Holds as long as earlier tests left no scheduler alive, which the ones above ensure by
    // keeping theirs as locals.
    EXPECT_FALSE(TimerScheduler::HasCurrent());
    {
        TimerScheduler outer;
        EXPECT_EQ(&TimerScheduler::Current(), &outer);
        {
            TimerScheduler inner;
            EXPECT_EQ(&TimerScheduler::Current(), &inner);
        }
        // Destroying the inner scheduler must hand the role back to the outer one, as with a
        // stack.
        EXPECT_EQ(&TimerScheduler::Current(), &outer);
    }
    EXPECT_FALSE(TimerScheduler::HasCurrent());
}

}  // namespace
}  // namespace engine
