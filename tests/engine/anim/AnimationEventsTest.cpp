/*
 * Checks which animation events a track fires as it advances, and how they are delivered to
 * handlers. AnimationState needs its skeleton data before SetAnimation, which puts a new entry on
 * the track; Advance then moves that entry and calls the subscribers for the events it crosses.
 * The first tests settle the crossings, by a table of cases and by random frames compared with a
 * plain search. The later ones change subscriptions or the animation from inside a handler, where
 * an event is still being delivered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "tests/engine/anim/TestSkeletons.h"
#include "tests/support/CaseNames.h"
#include "tests/support/CountedHeap.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

// One frame: the change made before it, if any, then a step of `dt` seconds. A track skips the
// event search while it knows nothing can happen; each change must make it look again.
struct Step {
    // Left implicit so that the table can write a plain number for a frame without a change, and
    // {0.5f, 'L'} for one with a change.
    Step(float seconds, char what = ' ') : dt(seconds), change(what) {}
    float dt;
    char change;  // 'L' loop on, 'l' loop off, 'T' restart "tick" once, 'H' "hold" looping
};

struct Crossing {
    const char* what;
    const char* animation;
    bool loop;
    std::vector<Step> frames;
    Names fired;

    // GoogleTest finds this by its name and prints the label instead of the raw bytes of the row.
    friend void PrintTo(const Crossing& c, std::ostream* os) { *os << c.what; }
};

class EventCrossings : public ::testing::TestWithParam<Crossing> {};

// A step covers its start but not its end. With "tick" looping, a first step of 0.5 s fires
// "start" at 0; "end" at 0.5 waits for the second step, which fires it and then the next pass's
// "start". A step of 2.6 s through "hold" passes 0.25, 0.75, 1.25, 1.75 and 2.25, giving a, b, a,
// b, a.
TEST_P(EventCrossings, EachEventFiresOncePerCrossing) {
    const Crossing& c = GetParam();
    AnimationState state;
    state.SetData(test::LoadStick());
    std::string error;
    ASSERT_TRUE(state.SetAnimation(c.animation, c.loop, error)) << error;
    Names fired;
    // Subscribing after SetAnimation loses nothing: an event at time 0 fires in the first step
    // with a length, not when the animation is set.
    state.events().Subscribe([&fired](const AnimationEvent& e) { fired.emplace_back(e.name); });
    for (const Step& step : c.frames) {
        switch (step.change) {
            // Track time runs on past the end without a loop. After 0.6 s and 5.0 s of "tick" it
            // is 5.6, so with the loop turned on a step of 0.5 s passes the wrap at 6.0 and fires
            // "end" and "start".
            case 'L': state.current()->SetLoop(true); break;
            // Changes the running entry and keeps its time. "hold" at 0.3 s still fires b at 0.75,
            // but nothing from a second pass.
            case 'l': state.current()->SetLoop(false); break;
            case 'T': ASSERT_TRUE(state.SetAnimation("tick", false, error)) << error; break;
            case 'H': ASSERT_TRUE(state.SetAnimation("hold", true, error)) << error; break;
            default: break;
        }
        state.Advance(step.dt);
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
        Crossing{"many_small_frames_over_a_wrap", "tick", true, std::vector<Step>(40, Step{1.0f / 60.0f}),
                 {"start", "end", "start"}},
        Crossing{"animation_of_no_length_fires_once", "blink", true, {0.1f, 0.1f, 1.0f}, {"once"}},
        Crossing{"events_in_time_order", "swing", false, {1.0f}, {"atk.move.start", "event.atk.trigger", "atk.move.stop"}},
        Crossing{"loop_turned_on_after_the_last_event", "tick", false, {0.6f, 5.0f, {0.5f, 'L'}},
                 {"start", "end", "end", "start"}},
        Crossing{"loop_turned_off_before_the_next_pass", "hold", true, {0.3f, {0.1f, 'l'}, 2.0f}, {"a", "b"}},
        Crossing{"restart_of_a_played_animation", "tick", false, {0.6f, 1.0f, {0.1f, 'T'}}, {"start", "end", "start"}},
        Crossing{"other_animation_mid_quiet_stretch", "tick", false, {0.1f, {0.2f, 'H'}, 0.1f}, {"start", "a"}},
        Crossing{"quiet_frames_up_to_the_event", "hold", true, std::vector<Step>(30, Step{0.01f}), {"a"}},
        Crossing{"event_just_past_a_quiet_stretch", "hold", true, {0.2f, 0.05f, 0.0001f}, {"a"}}),
    testsupport::NamedBy(&Crossing::what));

// However the frames fall and whatever changes between them, the track fires exactly what a search
// over every step would find.
TEST(EventCrossingsAfterChanges, MatchTheSearchOverEveryStep) {
    const std::shared_ptr<const SkeletonData> data = test::LoadStick();
    const std::vector<std::string> animations = {"hold", "tick", "blink", "swing"};
    // A fixed seed, so the run and frame named in a failure come up again. The generator's
    // sequence is set by the standard; the real-number distribution may differ between standard
    // libraries.
    std::mt19937 rng(18);
    for (int run = 0; run < 200; ++run) {
        AnimationState state;
        state.SetData(data);
        std::string error;
        std::vector<std::size_t> fired;
        // The search reports events by index, so the name is turned back into an index here. This
        // needs names that are unique within an animation, or one event would be entered twice.
        state.events().Subscribe([&](const AnimationEvent& e) {
            const auto& events = state.current()->animation().events;
            for (std::size_t i = 0; i < events.size(); ++i) {
                if (events[i].name == e.name) fired.push_back(i);
            }
        });
        std::vector<std::size_t> expected;
        ASSERT_TRUE(state.SetAnimation(animations[rng() % animations.size()], rng() % 2 == 0, error)) << error;
        for (int frame = 0; frame < 120; ++frame) {
            // One frame in twenty on average sets an animation and one flips the loop. The other
            // eighteen change nothing, which leaves quiet stretches in which the track can skip
            // its search.
            const unsigned change = rng() % 20;
            if (change == 0) {
                ASSERT_TRUE(state.SetAnimation(animations[rng() % animations.size()], rng() % 2 == 0, error)) << error;
            } else if (change == 1) {
                state.current()->SetLoop(!state.current()->loop());
            }
            // About one frame in ten has no length; the others last from 1 ms to 0.4 s.
            const float dt = rng() % 10 == 0 ? 0.0f : std::uniform_real_distribution<float>(0.001f, 0.4f)(rng);
            // Taken after the change, as SetAnimation may have put another entry on the track, and
            // read before Advance moves its time.
            const TrackEntry& track = *state.current();
            std::vector<EventCrossing> crossings;
            // A frame of no length must fire nothing, so the search isn't asked about it.
            if (dt > 0.0f) {
                CollectEventCrossings(track.animation(), track.loop(), track.trackTime(), track.trackTime() + dt,
                                      crossings);
            }
            for (const EventCrossing& crossing : crossings) expected.push_back(crossing.event);
            state.Advance(dt);
            // Compares the whole history of the run, order included, so the test stops at the
            // first frame that goes wrong.
            ASSERT_EQ(fired, expected) << "run " << run << ", frame " << frame;
        }
    }
}

// Room for the events is made with the skeleton: the first step that passes every event of its
// busiest animation (a foe's first attack, mid-battle) allocates nothing, handlers or none.
TEST(AnimationEventRoom, TheFirstStepThroughEveryEventAllocatesNothing) {
    AnimationState state;
    state.SetData(test::LoadStick());
    std::string error;
    ASSERT_TRUE(state.SetAnimation("swing", false, error)) << error;
    // A plain counter, because a handler that stored names could allocate inside the measured step
    // and spoil the count.
    int fired = 0;
    state.events().Subscribe([&fired](const AnimationEvent&) { ++fired; });
    // Only the step is measured. Loading, choosing the animation and subscribing have done their
    // allocating before it.
    EXPECT_EQ(testing_heap::AllocationsDuring([&] { state.Advance(1.0f); }), 0);
    // Shows that the step really passed the three events; without them, allocating nothing would
    // prove little.
    EXPECT_EQ(fired, 3);
}

// Each test starts with "hold" looping at time 0 and no handlers, so a step of 0.5 s passes a
// alone and one of 1.0 s passes a and b.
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
    // Just the time is kept in this event. Its name and animation are copied into strings during
    // the call, so nothing reads the event's own text after delivery.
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
    // The event's place in the animation, not the 0.5 s at which the step ended.
    EXPECT_FLOAT_EQ(seen.time, 0.25f);
}

TEST_F(AnimationEventDelivery, UnsubscribedHandlerHearsNothingMore) {
    const auto handle = state.events().Subscribe([this](const AnimationEvent& e) { log.emplace_back(e.name); });
    state.Advance(0.5f);
    EXPECT_TRUE(state.events().Unsubscribe(handle));
    // A handle works once; giving it back again is reported and changes nothing.
    EXPECT_FALSE(state.events().Unsubscribe(handle));
    state.Advance(0.5f);
    EXPECT_EQ(log, (Names{"a"}));
    // A null handler is refused with the handle 0 and isn't counted as a subscriber.
    EXPECT_EQ(state.events().Subscribe(nullptr), 0u);
    EXPECT_EQ(state.events().subscriberCount(), 0u);
}

TEST_F(AnimationEventDelivery, HandlerMayUnsubscribeItselfDuringDelivery) {
    // Captured by reference, so when the handler runs it sees the handle that Subscribe has
    // returned by then, not this 0.
    AnimationEventSignal::Handle self = 0;
    self = state.events().Subscribe([&](const AnimationEvent& e) {
        log.push_back("once:" + std::string(e.name));
        state.events().Unsubscribe(self);
    });
    state.events().Subscribe([this](const AnimationEvent& e) { log.push_back("all:" + std::string(e.name)); });
    state.Advance(1.0f);
    // Removing the first handler during a must not make the delivery skip the one after it, which
    // still hears a.
    EXPECT_EQ(log, (Names{"once:a", "all:a", "all:b"}));
}

// Handlers are called in the order they subscribed. The first removes the second while a is being
// delivered, and the removal counts at once, not from the next event on.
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
    // Without this, b would add yet another handler.
    bool added = false;
    state.events().Subscribe([&](const AnimationEvent&) {
        if (!added) {
            added = true;
            state.events().Subscribe([this](const AnimationEvent& e) { log.push_back("late:" + std::string(e.name)); });
        }
    });
    state.Advance(1.0f);
    // The new handler misses a, which was under way when it subscribed, but hears b in the same
    // Advance.
    EXPECT_EQ(log, (Names{"late:b"}));
}

TEST_F(AnimationEventDelivery, HandlerSubscribedAndUnsubscribedWithinOneDeliveryNeverRuns) {
    state.events().Subscribe([&](const AnimationEvent&) {
        const auto late = state.events().Subscribe([this](const AnimationEvent& e) { log.emplace_back(e.name); });
        // A handler added during delivery is counted at once, though it isn't called for this
        // event. The outer handler runs for a and again for b, so these checks are made twice.
        EXPECT_EQ(state.events().subscriberCount(), 2u);
        EXPECT_TRUE(state.events().Unsubscribe(late));
        EXPECT_FALSE(state.events().Unsubscribe(late));
    });
    state.Advance(1.0f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(state.events().subscriberCount(), 1u);
}

// The switch happens at a, 0.25 s into a step of 2.6 s. What is left of the step is dropped with
// the old events and not carried over, so "swing" stands at 0 afterwards.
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
    // This second owner is what marks the entry as in use. It stops at 0.5 s when the animation is
    // replaced.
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
    // Subscribed this late so that the events of the restarts above stay out of the log.
    state.events().Subscribe([this](const AnimationEvent& e) { log.emplace_back(e.name); });
    state.Advance(2.0f);
    // Without a loop, 2.0 s of the 1 s animation fires each event once, so nothing of the earlier
    // looping entries has stuck to this one.
    EXPECT_EQ(log, (Names{"a", "b"}));
    EXPECT_DOUBLE_EQ(held->trackTime(), 0.5);
}

}  // namespace
}  // namespace engine
