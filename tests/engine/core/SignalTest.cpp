#include "engine/core/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/CountedHeap.h"

namespace engine {
namespace {

TEST(Signal, SubscribersRunInSubscriptionOrder) {
    Signal<int> event;
    std::vector<std::string> calls;
    event.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    event.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
}

// Widgets hand over whatever listener they were given; an empty one is skipped, not called.
TEST(Signal, AnEmptyHandlerIsSkipped) {
    Signal<int> signal;
    int calls = 0;
    signal.Add(nullptr);
    signal.Add([&](int) { ++calls; });
    signal.Raise(1);
    EXPECT_EQ(calls, 1);
}

TEST(Signal, RemovingAMissingHandleDoesNothing) {
    Signal<> event;
    int calls = 0;
    const auto handle = event.Add([&] { ++calls; });
    event.Remove(handle + 100);
    event.Remove(handle);
    event.Remove(handle);
    event.Raise();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(event.Count(), 0U);
}

TEST(Signal, ASubscriberRemovedDuringARaiseIsNotCalledAgain) {
    Signal<> event;
    std::vector<std::string> calls;
    Signal<>::Handle second = 0;
    event.Add([&] {
        calls.push_back("first");
        event.Remove(second);
    });
    second = event.Add([&] { calls.push_back("second"); });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first"}));
}

TEST(Signal, ASubscriberAddedDuringARaiseRunsFromTheNextRaise) {
    Signal<> event;
    std::vector<std::string> calls;
    bool added = false;
    event.Add([&] {
        calls.push_back("first");
        if (!added) {
            added = true;
            event.Add([&] { calls.push_back("late"); });
        }
    });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "late"}));
}

TEST(Signal, ASubscriberMayDestroyTheEvent) {
    auto event = std::make_unique<Signal<>>();
    int later = 0;
    event->Add([&] { event.reset(); });
    event->Add([&] { ++later; });
    event->Raise();
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(later, 0);
}

// A raise holds its subscribers in place up to a few and on the heap past that: the rules of a
// list changed or gone during a raise hold either way.
TEST(Signal, ChangesDuringARaiseFollowTheRulesWhateverTheNumberOfSubscribers) {
    for (const int subscribers : {2, 8, 9, 20}) {
        SCOPED_TRACE(subscribers);
        Signal<int> event;
        std::vector<int> calls;
        std::vector<Signal<int>::Handle> handles;
        bool changed = false;
        handles.push_back(event.Add([&](int) {
            calls.push_back(0);
            if (changed) return;
            changed = true;
            event.Remove(handles.back());
            event.Add([&](int) { calls.push_back(-1); });
        }));
        for (int i = 1; i < subscribers; ++i) handles.push_back(event.Add([&calls, i](int) { calls.push_back(i); }));
        event.Raise(1);
        std::vector<int> expected;
        for (int i = 0; i + 1 < subscribers; ++i) expected.push_back(i);
        EXPECT_EQ(calls, expected) << "the removed one is not called, the added one not yet";
        calls.clear();
        event.Raise(2);
        expected.push_back(-1);
        EXPECT_EQ(calls, expected);

        auto owned = std::make_unique<Signal<>>();
        int later = 0;
        owned->Add([&] { owned.reset(); });
        for (int i = 1; i < subscribers; ++i) owned->Add([&] { ++later; });
        owned->Raise();
        EXPECT_EQ(owned, nullptr);
        EXPECT_EQ(later, 0);
    }
}

TEST(Signal, ARemovedSubscribersClosureIsFreedAtOnceAndALaterOneRunsAlone) {
    Signal<> event;
    std::vector<std::string> calls;
    auto token = std::make_shared<int>(0);
    const auto first = event.Add([&calls, token] { calls.push_back("first"); });
    event.Remove(first);
    EXPECT_EQ(token.use_count(), 1);
    event.Add([&] { calls.push_back("second"); });
    event.Remove(first);  // the old handle names nothing, even if its slot is reused
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    EXPECT_EQ(event.Count(), 1U);
}

// Foes start watching their target mid-battle: room made when they appear keeps those frames free
// of the heap, however many watchers come and go, and they are called like any other.
TEST(Signal, ReservedRoomTakesTheNextSubscriptionsWithoutAllocating) {
    Signal<> event;
    int calls = 0;
    event.Add([&] { ++calls; });
    event.Reserve(3);
    std::vector<Signal<>::Handle> handles;
    handles.reserve(3);
    const long long made = testing_heap::AllocationsDuring([&] {
        for (int i = 0; i < 3; ++i) handles.push_back(event.Add([&] { ++calls; }));
        event.Remove(handles[1]);
        handles[1] = event.Add([&] { ++calls; });
    });
    EXPECT_EQ(made, 0);
    EXPECT_EQ(event.Count(), 4U);
    event.Raise();
    EXPECT_EQ(calls, 4);
    // Beyond the room made, a subscription still works (it allocates).
    event.Add([&] { ++calls; });
    event.Raise();
    EXPECT_EQ(calls, 9);
}


// A hero's lists hold one entry per foe waiting on it and foes leave in any order: whichever
// handle goes (first, last, in between, one gone already, one never given), exactly that
// subscriber stops and the rest keep their order.
TEST(Signal, RemovingAnyHandleLeavesTheOthersInTheirOrder) {
    Signal<> event;
    std::vector<int> calls;
    std::vector<std::pair<Signal<>::Handle, int>> expected;  // handle, subscriber number
    int next = 0;
    const auto add = [&] {
        const int number = next++;
        expected.emplace_back(event.Add([&calls, number] { calls.push_back(number); }), number);
    };
    for (int i = 0; i < 12; ++i) add();
    // Positions into the expected list, taken modulo its size; -1 removes a handle never given.
    for (const int position : {0, 11, 5, 5, -1, 3, 100, 0, 7, -1, 2, 1}) {
        SCOPED_TRACE(position);
        if (position < 0) {
            event.Remove(next * 1000);
        } else {
            const std::size_t at = static_cast<std::size_t>(position) % expected.size();
            const Signal<>::Handle gone = expected[at].first;
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
            event.Remove(gone);
            event.Remove(gone);  // a second time: nothing
            EXPECT_FALSE(event.Contains(gone));
        }
        if (position % 3 == 0) add();  // later handles land behind, between removals
        calls.clear();
        event.Raise();
        std::vector<int> order;
        for (const auto& [handle, number] : expected) {
            order.push_back(number);
            EXPECT_TRUE(event.Contains(handle));
        }
        EXPECT_EQ(calls, order);
        EXPECT_EQ(event.Count(), expected.size());
    }
}

}  // namespace
}  // namespace engine
