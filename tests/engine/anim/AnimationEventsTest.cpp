#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "tests/engine/anim/TestSkeletons.h"
#include "tests/support/CaseNames.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

struct Crossing {
    const char* what;
    const char* animation;
    bool loop;
    std::vector<float> frames;
    Names fired;

    friend void PrintTo(const Crossing& c, std::ostream* os) { *os << c.what; }
};

class EventCrossings : public ::testing::TestWithParam<Crossing> {};

TEST_P(EventCrossings, EachEventFiresOncePerCrossing) {
    const Crossing& c = GetParam();
    AnimationState state;
    state.SetData(test::LoadStick());
    std::string error;
    ASSERT_TRUE(state.SetAnimation(c.animation, c.loop, error)) << error;
    Names fired;
    state.events().Subscribe([&fired](const AnimationEvent& e) { fired.emplace_back(e.name); });
    for (const float dt : c.frames) {
        state.Advance(dt);
    }
    EXPECT_EQ(fired, c.fired);
}

// "hold": 1 s loop, a at 0.25, b at 0.75. "tick": 0.5 s, start at 0, end at 0.5.
INSTANTIATE_TEST_SUITE_P(
    Table, EventCrossings,
    ::testing::Values(
        Crossing{"frame_by_frame", "hold", true, {0.2f, 0.1f, 0.5f, 0.3f, 0.2f}, {"a", "b", "a"}},
        Crossing{"event_on_frame_boundary_fires_once", "hold", true, {0.25f, 0.25f, 0.25f, 0.25f}, {"a", "b"}},
        Crossing{"zero_length_frames_fire_nothing", "hold", true, {0.0f, 0.25f, 0.0f, 0.0f, 0.01f, 0.0f}, {"a"}},
        Crossing{"negative_frame_is_ignored", "hold", true, {-1.0f, 0.3f}, {"a"}},
        Crossing{"long_frame_over_several_loops", "hold", true, {2.6f}, {"a", "b", "a", "b", "a"}},
        Crossing{"long_frame_without_loop_fires_each_once", "hold", false, {5.0f, 5.0f}, {"a", "b"}},
        Crossing{"start_fires_on_first_frame", "tick", false, {0.1f, 0.3f}, {"start"}},
        Crossing{"end_fires_when_passed", "tick", false, {0.5f, 0.01f, 1.0f}, {"start", "end"}},
        Crossing{"loop_end_before_next_start", "tick", true, {0.5f, 0.5f}, {"start", "end", "start"}},
        Crossing{"many_small_frames_over_a_wrap", "tick", true, std::vector<float>(40, 1.0f / 60.0f),
                 {"start", "end", "start"}},
        Crossing{"animation_of_no_length_fires_once", "blink", true, {0.1f, 0.1f, 1.0f}, {"once"}},
        Crossing{"events_in_time_order", "swing", false, {1.0f}, {"atk.move.start", "event.atk.trigger", "atk.move.stop"}}),
    testsupport::NamedBy(&Crossing::what));

class AnimationEventDelivery : public ::testing::Test {
protected:
    void SetUp() override {
        state.SetData(test::LoadStick());
        std::string error;
        ASSERT_TRUE(state.SetAnimation("hold", true, error)) << error;
    }
    AnimationState state;
    Names log;
};

TEST_F(AnimationEventDelivery, EventCarriesItsNameAnimationAndTime) {
    AnimationEvent seen;
    std::string name, animation;
    state.events().Subscribe([&](const AnimationEvent& e) {
        name = e.name;
        animation = e.animation;
        seen.time = e.time;
    });
    state.Advance(0.5f);
    EXPECT_EQ(name, "a");
    EXPECT_EQ(animation, "hold");
    EXPECT_FLOAT_EQ(seen.time, 0.25f);
}

TEST_F(AnimationEventDelivery, UnsubscribedHandlerHearsNothingMore) {
    const auto handle = state.events().Subscribe([this](const AnimationEvent& e) { log.emplace_back(e.name); });
    state.Advance(0.5f);
    EXPECT_TRUE(state.events().Unsubscribe(handle));
    EXPECT_FALSE(state.events().Unsubscribe(handle));
    state.Advance(0.5f);
    EXPECT_EQ(log, (Names{"a"}));
    EXPECT_EQ(state.events().Subscribe(nullptr), 0u);
    EXPECT_EQ(state.events().subscriberCount(), 0u);
}

TEST_F(AnimationEventDelivery, HandlerMayUnsubscribeItselfDuringDelivery) {
    AnimationEventSignal::Handle self = 0;
    self = state.events().Subscribe([&](const AnimationEvent& e) {
        log.push_back("once:" + std::string(e.name));
        state.events().Unsubscribe(self);
    });
    state.events().Subscribe([this](const AnimationEvent& e) { log.push_back("all:" + std::string(e.name)); });
    state.Advance(1.0f);
    EXPECT_EQ(log, (Names{"once:a", "all:a", "all:b"}));
}

TEST_F(AnimationEventDelivery, HandlerUnsubscribedByAnotherIsNotCalledForTheEventInProgress) {
    AnimationEventSignal::Handle second = 0;
    state.events().Subscribe([&](const AnimationEvent& e) {
        log.push_back("first:" + std::string(e.name));
        state.events().Unsubscribe(second);
    });
    second = state.events().Subscribe([this](const AnimationEvent& e) { log.push_back("second:" + std::string(e.name)); });
    state.Advance(0.5f);
    EXPECT_EQ(log, (Names{"first:a"}));
}

TEST_F(AnimationEventDelivery, HandlerSubscribedDuringDeliveryHearsTheNextEvent) {
    bool added = false;
    state.events().Subscribe([&](const AnimationEvent&) {
        if (!added) {
            added = true;
            state.events().Subscribe([this](const AnimationEvent& e) { log.push_back("late:" + std::string(e.name)); });
        }
    });
    state.Advance(1.0f);
    EXPECT_EQ(log, (Names{"late:b"}));
}

TEST_F(AnimationEventDelivery, HandlerSubscribedAndUnsubscribedWithinOneDeliveryNeverRuns) {
    state.events().Subscribe([&](const AnimationEvent&) {
        const auto late = state.events().Subscribe([this](const AnimationEvent& e) { log.emplace_back(e.name); });
        EXPECT_EQ(state.events().subscriberCount(), 2u);
        EXPECT_TRUE(state.events().Unsubscribe(late));
        EXPECT_FALSE(state.events().Unsubscribe(late));
    });
    state.Advance(1.0f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(state.events().subscriberCount(), 1u);
}

TEST_F(AnimationEventDelivery, ChangingTheAnimationInAHandlerDropsTheOldOnesRemainingEvents) {
    state.events().Subscribe([&](const AnimationEvent& e) {
        log.emplace_back(e.name);
        if (e.name == "a") {
            std::string error;
            ASSERT_TRUE(state.SetAnimation("swing", false, error)) << error;
        }
    });
    state.Advance(2.6f);  // would cross a, b, a, b, a of "hold"
    ASSERT_TRUE(state.current());
    EXPECT_EQ(state.current()->animationName(), "swing");
    EXPECT_DOUBLE_EQ(state.current()->trackTime(), 0.0);
    state.Advance(0.1f);  // the new animation starts from its beginning
    EXPECT_EQ(log, (Names{"a", "atk.move.start"}));
}

// Restarts reuse entries nobody holds any more; one a caller still holds must stay as it was.
TEST_F(AnimationEventDelivery, AHeldEntryIsNeverReusedAndARestartStartsAfresh) {
    const std::shared_ptr<TrackEntry> held = state.current();
    state.Advance(0.5f);
    std::string error;
    for (int i = 0; i < 6; ++i) {  // more restarts than the track keeps spare entries
        ASSERT_TRUE(state.SetAnimation(i % 2 == 0 ? "swing" : "hold", true, error)) << error;
        state.Advance(0.3f);
    }
    ASSERT_TRUE(state.SetAnimation("hold", false, error)) << error;
    EXPECT_NE(state.current(), held);
    EXPECT_EQ(held->animationName(), "hold");
    EXPECT_DOUBLE_EQ(held->trackTime(), 0.5);
    EXPECT_TRUE(held->loop());
    EXPECT_DOUBLE_EQ(state.current()->trackTime(), 0.0);
    EXPECT_FALSE(state.current()->loop());
    state.events().Subscribe([this](const AnimationEvent& e) { log.emplace_back(e.name); });
    state.Advance(2.0f);
    EXPECT_EQ(log, (Names{"a", "b"}));
    EXPECT_DOUBLE_EQ(held->trackTime(), 0.5);
}

}  // namespace
}  // namespace engine
