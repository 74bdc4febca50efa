/*
 * Checks how events fired at a state machine reach the handlers subscribed on its states. Handlers
 * belong to a state, and only those of the current state are called, in the order they subscribed.
 * Each test subscribes through the raw state pointers, usually starts the machine in Idle, fires
 * events and compares the lines the handlers wrote into received. The later tests change the
 * subscriptions, or destroy the machine, while an event is being delivered.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "game/fsm/FsmManager.h"
#include "tests/game/fsm/FsmTestSupport.h"

namespace Vextor::Framework::Fsm::testing {
namespace {

using Hooks = std::vector<std::string>;

constexpr int kHit = 7;
constexpr int kMiss = 8;

// The cast throws std::bad_any_cast for anything but an int, so tests using Handler may send only
// an int or no data.
std::string Describe(const std::any& userData) {
    if (!userData.has_value()) {
        return "none";
    }
    return std::to_string(std::any_cast<int>(userData));
}

// A running machine "Hero" in Idle, with Walk registered but not current.
class FsmEventTest : public ::testing::Test {
protected:
    // The raw pointers are taken before the moves, because the machine owns the states afterwards.
    void SetUp() override {
        auto idleState = std::make_unique<Idle>();
        auto walkState = std::make_unique<Walk>();
        idle = idleState.get();
        walk = walkState.get();
        fsm = manager.CreateFsm(owner, "Hero", std::move(idleState), std::move(walkState));
        ASSERT_NE(fsm, nullptr);
    }

    // A handler that writes its name, whether the sender is the owner, and the user data.
    FsmEventCallback<Owner> Handler(std::string name) {
        return [this, name](IFsm<Owner>& machine, void* sender, const std::any& userData) {
            received.push_back(name + " sender=" + (sender == &owner ? "owner" : "other") + " data=" +
                               Describe(userData) + " fsm=" + (&machine == fsm ? "hero" : "other"));
        };
    }

    // Members are destroyed in reverse order, so the log and the owner outlive the manager whose
    // machines refer to them.
    LogCapture log;
    Owner owner;
    FsmManager manager;
    IFsm<Owner>* fsm = nullptr;
    Idle* idle = nullptr;
    Walk* walk = nullptr;
    Hooks received;
};

TEST_F(FsmEventTest, EventsReachTheCurrentStatesHandlersInSubscriptionOrder) {
    idle->SubscribeEvent(kHit, Handler("first"));
    idle->SubscribeEvent(kHit, Handler("second"));
    // Walk is not current, so this handler must stay silent although it listens for the same
    // event.
    walk->SubscribeEvent(kHit, Handler("walk"));
    fsm->Start<Idle>("Hero");

    fsm->FireEvent(&owner, kHit, std::any(42));
    // A null sender with no user data is still delivered; the handlers report it as "other" and
    // "none".
    fsm->FireEvent(nullptr, kHit);
    fsm->FireEvent(&owner, kMiss, std::any(1));

    EXPECT_EQ(received, (Hooks{"first sender=owner data=42 fsm=hero", "second sender=owner data=42 fsm=hero",
                               "first sender=other data=none fsm=hero", "second sender=other data=none fsm=hero"}));
}

TEST_F(FsmEventTest, AMachineThatIsNotRunningDeliversNothing) {
    idle->SubscribeEvent(kHit, Handler("idle"));

    fsm->FireEvent(&owner, kHit);

    EXPECT_TRUE(received.empty());
}

TEST_F(FsmEventTest, UnsubscribedHandlersAreNotCalledAgain) {
    const FsmEventHandlerId first = idle->SubscribeEvent(kHit, Handler("first"));
    idle->SubscribeEvent(kHit, Handler("second"));
    fsm->Start<Idle>("Hero");

    idle->UnsubscribeEvent(kHit, first);
    // Removing an id twice, or under an event it was not subscribed to, must be harmless and leave
    // the second handler in place.
    idle->UnsubscribeEvent(kHit, first);
    idle->UnsubscribeEvent(kMiss, first);
    fsm->FireEvent(&owner, kHit);

    EXPECT_EQ(received, (Hooks{"second sender=owner data=none fsm=hero"}));
}

TEST_F(FsmEventTest, AnIdFromAnotherStateRemovesNothingHere) {
    idle->SubscribeEvent(kHit, Handler("idle"));
    const FsmEventHandlerId walkId = walk->SubscribeEvent(kHit, Handler("walk"));
    fsm->Start<Idle>("Hero");

    // Both handlers are the first on their own state, so ids counted separately per state would be
    // equal and this call would wrongly remove the idle handler.
    idle->UnsubscribeEvent(kHit, walkId);
    fsm->FireEvent(&owner, kHit);

    EXPECT_EQ(received, (Hooks{"idle sender=owner data=none fsm=hero"}));
}

TEST_F(FsmEventTest, HandlersMayRemoveThemselvesAndAddOthersWhileBeingCalled) {
    // Declared ahead of the lambda, which captures it by reference: the id is assigned when
    // SubscribeEvent returns and is read only once an event fires.
    FsmEventHandlerId selfRemoving;
    selfRemoving = idle->SubscribeEvent(kHit, [&](IFsm<Owner>&, void*, const std::any&) {
        received.push_back("once");
        idle->UnsubscribeEvent(kHit, selfRemoving);
        idle->SubscribeEvent(kHit, Handler("added"));
    });
    idle->SubscribeEvent(kHit, Handler("kept"));
    fsm->Start<Idle>("Hero");

    // The first handler removes itself and adds another in mid-delivery. Neither change may make
    // the loop skip "kept" or call "added" early.
    fsm->FireEvent(&owner, kHit);
    EXPECT_EQ(received, (Hooks{"once", "kept sender=owner data=none fsm=hero"}))
        << "a handler added during delivery waits for the next event";

    received.clear();
    fsm->FireEvent(&owner, kHit);
    EXPECT_EQ(received, (Hooks{"kept sender=owner data=none fsm=hero", "added sender=owner data=none fsm=hero"}));
}

TEST_F(FsmEventTest, AHandlerThatDestroysItsOwnMachineFinishesSafely) {
    const std::string label = "destroyer";
    // The label is captured by value and so lives inside the callable. Reading it after DestroyFsm
    // shows that the callable has not been freed under its own feet.
    idle->SubscribeEvent(kHit, [&, label](IFsm<Owner>& machine, void*, const std::any&) {
        manager.DestroyFsm("Hero");
        // Both the handler's own captures and the machine must still be alive here.
        received.push_back(label + (machine.isDestroyed() ? " destroyed" : " alive"));
    });
    idle->SubscribeEvent(kHit, Handler("after"));
    fsm->Start<Idle>("Hero");

    fsm->FireEvent(&owner, kHit);
    // Runs the manager past the point where a destroyed machine is freed, so a late release would
    // also show up here.
    manager.Update(0.1f, 0.1f);

    EXPECT_EQ(received, (Hooks{"destroyer destroyed"})) << "the shutdown dropped the handlers not yet called";
}

}  // namespace
}  // namespace Vextor::Framework::Fsm::testing
