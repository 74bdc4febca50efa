#include "engine/core/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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

}  // namespace
}  // namespace engine
