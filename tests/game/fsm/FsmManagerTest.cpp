/*
 * Checks the registry that creates, finds, ticks, pauses and destroys state machines. Machines are
 * stored under a text key alone, whatever their owner type, and one Update call ticks them in
 * creation order. Most tests build machines with Add, clear the setup hooks, run Tick and compare
 * the hook names that the states wrote into the shared owner. Many of them change the registry
 * from inside a state's hook, to pin what a running pass or shutdown does with machines that are
 * added, replaced or removed under it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "game/fsm/FsmManager.h"
#include "tests/game/fsm/FsmTestSupport.h"

namespace Vextor::Framework::Fsm::testing {
namespace {

using Hooks = std::vector<std::string>;
using engine::log::Level;

// An owner of another type that writes into the test owner's log, so machines of both types
// show their order in one log.
struct OtherOwner {
    // Borrowed: the Owner it points to must outlive every machine that drives this object.
    Owner* log = nullptr;
    std::string name;
};

class OtherState final : public FsmState<OtherOwner> {
public:
    // Optional extra action for one update. Calling an empty std::function throws, hence the test
    // before the call.
    std::function<void()> onUpdate;

protected:
    void OnUpdate(IFsm<OtherOwner>& fsm, float, float) override {
        // Written before onUpdate runs, so whatever that action causes appears after this entry.
        // The owner's name tells apart machines that share this one state class.
        fsm.owner().log->hooks.push_back(fsm.owner().name + ".OnUpdate");
        if (onUpdate) {
            onUpdate();
        }
    }
};

// Machines with one state each; every state writes into the same owner's log, so the log shows
// the order across machines.
class FsmManagerTest : public ::testing::Test {
protected:
    // Creates a machine with a single TState and, unless start is false, starts it in that state.
    // The returned pointer is borrowed from the machine, which owns the state. EXPECT is used
    // because GoogleTest's ASSERT macros cannot be used in a function that returns a value.
    template <typename TState>
    TState* Add(const std::string& key, bool start = true) {
        auto state = std::make_unique<TState>();
        TState* raw = state.get();
        IFsm<Owner>* machine = manager.CreateFsm(owner, key, std::move(state));
        EXPECT_NE(machine, nullptr) << key;
        if (machine != nullptr && start) {
            machine->template Start<TState>(key);
        }
        return raw;
    }

    // Passes one value for both time arguments, so these tests do not tell scaled time from the
    // other kind.
    void Tick(float seconds = 0.1f) { manager.Update(seconds, seconds); }

    // The key must be registered, as the result is used without a null check. The lookup goes by
    // key, so the type passed here does not select the machine.
    float TimeOf(const std::string& key) const { return manager.GetFsm(typeid(Owner), key)->currentStateTime(); }

    LogCapture log;
    Owner owner;
    FsmManager manager;
};

TEST_F(FsmManagerTest, AnEmptyRegistryTicksNothing) {
    Tick();

    EXPECT_EQ(manager.count(), 0);
    EXPECT_TRUE(manager.GetAllFsms().empty());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(FsmManagerTest, MachinesAreFoundByKeyAlone) {
    Add<Idle>("Hero");
    Add<Walk>("Enemy_3_1");

    EXPECT_EQ(manager.count(), 2);
    EXPECT_TRUE(manager.HasFsm("Hero"));
    // Keys are compared with case.
    EXPECT_FALSE(manager.HasFsm("hero"));
    IFsm<Owner>* hero = manager.GetFsm<Owner>("Hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->currentStatePlainName(), "Idle");
    // The typed lookup answers null when the owner type differs, since the machine could not be
    // used through that interface. The run-time lookup below returns the untyped base and leaves
    // the check of ownerType() to the caller.
    EXPECT_EQ(manager.GetFsm<OtherOwner>("Hero"), nullptr) << "the machine drives another owner type";
    EXPECT_EQ(manager.GetFsm<Owner>("Nobody"), nullptr);

    FsmBase* base = manager.GetFsm(typeid(OtherOwner), "Hero");
    ASSERT_NE(base, nullptr) << "looked up by key alone";
    EXPECT_EQ(base->ownerType(), std::type_index(typeid(Owner)));
    EXPECT_EQ(base->key(), "Hero");
    EXPECT_EQ(manager.GetFsm(typeid(Owner), "Nobody"), nullptr);
}

TEST_F(FsmManagerTest, MachinesAreListedAndTickedInCreationOrder) {
    // The keys are deliberately out of alphabetical order: a registry walking a sorted map would
    // tick Alpha, Mid, Zed instead.
    Add<Strike>("Zed");
    Add<Idle>("Alpha");
    Add<Walk>("Mid");
    owner.hooks.clear();

    Tick();

    EXPECT_EQ(owner.hooks, (Hooks{"Strike.OnUpdate", "Idle.OnUpdate", "Walk.OnUpdate"}));
    // Starts with one stale entry to show that the call replaces the contents; appending would
    // give four elements.
    std::vector<FsmBase*> all{nullptr};
    manager.GetAllFsms(all);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->key(), "Zed");
    EXPECT_EQ(all[1]->key(), "Alpha");
    EXPECT_EQ(all[2]->key(), "Mid");
    EXPECT_EQ(manager.GetAllFsms(), all);
}

// The two owner types are interleaved as Hero, Other1, Other2, Enemy, Other3. Keeping a separate
// list per type would tick all of one type before the other and break the expected order.
TEST_F(FsmManagerTest, MachinesOfDifferentOwnerTypesAreTickedInCreationOrderTogether) {
    OtherOwner first{&owner, "Other1"};
    OtherOwner second{&owner, "Other2"};
    OtherOwner third{&owner, "Other3"};
    const auto addOther = [this](OtherOwner& other) {
        auto state = std::make_unique<OtherState>();
        OtherState* raw = state.get();
        IFsm<OtherOwner>* machine = manager.CreateFsm(other, other.name, std::move(state));
        EXPECT_NE(machine, nullptr) << other.name;
        if (machine != nullptr) machine->Start<OtherState>(other.name);
        return raw;
    };
    Add<Idle>("Hero");
    OtherState* firstOther = addOther(first);
    addOther(second);
    Add<Walk>("Enemy");
    addOther(third);
    owner.hooks.clear();

    Tick();
    EXPECT_EQ(owner.hooks,
              (Hooks{"Idle.OnUpdate", "Other1.OnUpdate", "Other2.OnUpdate", "Walk.OnUpdate", "Other3.OnUpdate"}));

    // Destroyed from another type's machine, earlier and later in the pass: the later one is skipped.
    firstOther->onUpdate = [this] {
        manager.DestroyFsm("Hero");
        manager.DestroyFsm("Enemy");
        manager.DestroyFsm("Other3");
    };
    owner.hooks.clear();
    Tick();
    // Hero had its update before Other1 destroyed it, while Enemy gets only its shutdown hooks.
    // Other2 is still ticked, so removing entries on both sides of the running machine must not
    // make the pass lose its place. Other3 leaves no line because OtherState logs nothing but
    // updates.
    EXPECT_EQ(owner.hooks, (Hooks{"Idle.OnUpdate", "Other1.OnUpdate", "Idle.OnLeave(shutdown)", "Idle.OnDestroy",
                                  "Walk.OnLeave(shutdown)", "Walk.OnDestroy", "Other2.OnUpdate"}));

    // Drops the destroying action, so the next pass shows just the two survivors.
    firstOther->onUpdate = nullptr;
    owner.hooks.clear();
    Tick();
    EXPECT_EQ(owner.hooks, (Hooks{"Other1.OnUpdate", "Other2.OnUpdate"}));
}

TEST_F(FsmManagerTest, ShutdownFromAMachineOfAnotherOwnerTypeStopsThePass) {
    OtherOwner other{&owner, "Other"};
    Add<Idle>("Hero");
    auto state = std::make_unique<OtherState>();
    state->onUpdate = [this] { manager.Shutdown(); };
    manager.CreateFsm(other, other.name, std::move(state))->Start<OtherState>(other.name);
    // Created after the machine that calls Shutdown, so it must get its leave and destroy hooks
    // but no update.
    Add<Walk>("Enemy");
    owner.hooks.clear();

    Tick();

    EXPECT_EQ(owner.hooks, (Hooks{"Idle.OnUpdate", "Other.OnUpdate", "Idle.OnLeave(shutdown)", "Idle.OnDestroy",
                                  "Walk.OnLeave(shutdown)", "Walk.OnDestroy"}));
    EXPECT_EQ(manager.count(), 0);
}

// A creation request must be checked as a whole before any state is initialised. In the second
// case state 0 is valid and state 1 is null, so running OnInit while walking the list would leave
// a Walk.OnInit entry behind.
TEST_F(FsmManagerTest, RefusedCreationAddsNothingAndInitialisesNoState) {
    struct Case {
        const char* name;
        bool keyInUse;  // whether "Hero" is taken before the attempt
        std::function<FsmStateList<Owner>()> states;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"key in use", true,
         [] {
             FsmStateList<Owner> states;
             states.push_back(std::make_unique<Walk>());
             return states;
         },
         "FSM \"Hero\": not created, the key is already in use; destroy the old machine first"},
        {"null state", false,
         [] {
             FsmStateList<Owner> states;
             states.push_back(std::make_unique<Walk>());
             states.push_back(nullptr);
             return states;
         },
         "FSM \"Hero\": not created, state 1 is null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the registry, so "Hero" from the previous case cannot decide the outcome of this
        // one.
        manager.Shutdown();
        if (c.keyInUse) {
            Add<Idle>("Hero");
        }
        // Null when the key is free. Comparing against it later covers both cases: the old machine
        // is kept, or nothing has appeared.
        IFsm<Owner>* existing = manager.GetFsm<Owner>("Hero");
        // Add has just logged its own hooks, so the clearing has to come after it.
        owner.hooks.clear();
        log.lines.clear();

        EXPECT_EQ(manager.CreateFsm(owner, "Hero", c.states()), nullptr);

        EXPECT_EQ(log.Texts(Level::Error), (Hooks{c.error}));
        EXPECT_TRUE(owner.hooks.empty()) << "no OnInit may run: " << ::testing::PrintToString(owner.hooks);
        EXPECT_EQ(manager.count(), c.keyInUse ? 1 : 0);
        EXPECT_EQ(manager.GetFsm<Owner>("Hero"), existing);
        if (existing != nullptr) {
            EXPECT_EQ(existing->currentStatePlainName(), "Idle");
        }
    }
}

TEST_F(FsmManagerTest, AKeyTakenByAStatesOwnOnInitRefusesTheMachineBeingBuilt) {
    auto idle = std::make_unique<Idle>();
    // The key is free when the outer creation starts, and is taken by this inner call while Idle
    // is initialising. The outer call must therefore look at the key again after the hooks have
    // run.
    idle->onInit = [this](IFsm<Owner>&) { manager.CreateFsm(owner, "Hero", std::make_unique<Walk>()); };

    EXPECT_EQ(manager.CreateFsm(owner, "Hero", std::move(idle)), nullptr);

    // Idle was already initialised when its machine was refused, so it still gets OnDestroy to
    // balance OnInit.
    EXPECT_EQ(owner.hooks, (Hooks{"Idle.OnInit", "Walk.OnInit", "Idle.OnDestroy"}));
    ASSERT_NE(manager.GetFsm<Owner>("Hero"), nullptr);
    EXPECT_NE(manager.GetFsm<Owner>("Hero")->GetState<Walk>("Hero"), nullptr) << "the first one registered stays";
    EXPECT_EQ(log.Texts(Level::Error),
              (Hooks{"FSM \"Hero\": not registered, the key was taken while its states were initialising"}));
    // Walk was not started and Idle's machine was refused, so this pass has nothing to update; it
    // only has to complete after the refusal.
    Tick();
}

TEST_F(FsmManagerTest, PauseFreezesEveryMachineUntilResume) {
    Add<Idle>("Hero");
    Add<Walk>("Foe");
    Tick(0.5f);
    owner.hooks.clear();

    manager.Pause();
    // These three frames would add 1.5 seconds if paused time were counted. The clocks must stay
    // at 0.5, and the 0.25 after the resume then gives 0.75.
    for (int frame = 0; frame < 3; ++frame) {
        Tick(0.5f);
    }

    EXPECT_TRUE(manager.isPaused());
    EXPECT_TRUE(owner.hooks.empty());
    EXPECT_FLOAT_EQ(TimeOf("Hero"), 0.5f);
    EXPECT_FLOAT_EQ(TimeOf("Foe"), 0.5f);

    manager.OnResume();
    Tick(0.25f);

    EXPECT_FALSE(manager.isPaused());
    EXPECT_EQ(owner.hooks, (Hooks{"Idle.OnUpdate", "Walk.OnUpdate"}));
    EXPECT_FLOAT_EQ(TimeOf("Hero"), 0.75f);
}

TEST_F(FsmManagerTest, AMachineDestroyedEarlierInThePassIsNotTickedLaterInIt) {
    Idle* first = Add<Idle>("A");
    Add<Walk>("B");
    owner.hooks.clear();
    // A comes before B in the pass, so B is removed before its turn. The pass must notice this
    // rather than use a list of machines fixed at its start.
    first->onUpdate = [this](IFsm<Owner>&, float) { EXPECT_TRUE(manager.DestroyFsm("B")); };

    Tick();

    EXPECT_EQ(owner.hooks, (Hooks{"Idle.OnUpdate", "Walk.OnLeave(shutdown)", "Walk.OnDestroy"}));
    EXPECT_EQ(manager.count(), 1);
    EXPECT_FALSE(manager.HasFsm("B"));
}

TEST_F(FsmManagerTest, AMachineDestroyingItselfInItsOwnUpdateFinishesThatUpdateSafely) {
    Idle* idle = Add<Idle>("Enemy_1_0");
    Add<Walk>("Hero");
    owner.hooks.clear();
    idle->onUpdate = [this](IFsm<Owner>& self, float) {
        manager.DestroyFsm("Enemy_1_0");
        // The machine and this state are still alive: reading them must be safe.
        owner.hooks.push_back(std::string("after destroy: ") + (self.isDestroyed() ? "destroyed" : "alive") +
                              " states=" + std::to_string(self.fsmStateCount()));
    };

    Tick();
    // The second tick gets past the deferred release of the destroyed machine and shows that only
    // Hero is left.
    Tick();

    // The destroy hooks run at once, inside DestroyFsm, so they come before the "after destroy"
    // line. By then the machine already reports no states, although its memory is still valid.
    EXPECT_EQ(owner.hooks, (Hooks{"Idle.OnUpdate", "Idle.OnLeave(shutdown)", "Idle.OnDestroy",
                                  "after destroy: destroyed states=0", "Walk.OnUpdate", "Walk.OnUpdate"}));
    EXPECT_EQ(manager.count(), 1);
}

TEST_F(FsmManagerTest, AMachineCreatedDuringThePassIsFirstTickedOnTheNextFrame) {
    Idle* spawner = Add<Idle>("Level");
    // The flag lives inside the callable, which is why the lambda is mutable. Without it the
    // second tick would try to create the same key again.
    spawner->onUpdate = [this, spawned = false](IFsm<Owner>&, float) mutable {
        if (!spawned) {
            spawned = true;
            Add<Walk>("Enemy_1_0");
        }
    };
    owner.hooks.clear();

    Tick(0.1f);
    EXPECT_EQ(owner.hooks, (Hooks{"Idle.OnUpdate", "Walk.OnInit", "Walk.OnEnter(fsm)", "Walk.OnEnter(owner)"}));
    // The machine was started during the pass, but none of that frame's 0.1 seconds may be added
    // to it.
    EXPECT_EQ(TimeOf("Enemy_1_0"), 0.0f);

    owner.hooks.clear();
    Tick(0.1f);
    EXPECT_EQ(owner.hooks, (Hooks{"Idle.OnUpdate", "Walk.OnUpdate"}));
    EXPECT_FLOAT_EQ(TimeOf("Enemy_1_0"), 0.1f);
}

TEST_F(FsmManagerTest, AKeyReplacedDuringThePassTicksNeitherTheOldNorTheNewMachine) {
    Idle* level = Add<Idle>("Level");
    Add<Walk>("Enemy");
    owner.hooks.clear();
    level->onUpdate = [this](IFsm<Owner>&, float) {
        // True only while the old machine holds the key, so the swap happens once. Both machines
        // are called "Enemy", so a pass that checked just for the key would wrongly tick the new
        // one.
        if (manager.GetFsm<Owner>("Enemy")->GetState<Walk>("Enemy") != nullptr) {
            manager.DestroyFsm("Enemy");
            Add<Strike>("Enemy");
        }
    };

    Tick();

    EXPECT_EQ(owner.hooks, (Hooks{"Idle.OnUpdate", "Walk.OnLeave(shutdown)", "Walk.OnDestroy", "Strike.OnInit",
                                  "Strike.OnEnter(fsm)", "Strike.OnEnter(owner)"}));
    EXPECT_EQ(manager.GetFsm<Owner>("Enemy")->currentStatePlainName(), "Strike");
}

TEST_F(FsmManagerTest, DestroyingAnUnknownKeyDoesNothing) {
    Add<Idle>("Hero");

    EXPECT_FALSE(manager.DestroyFsm("Foe"));

    EXPECT_EQ(manager.count(), 1);
}

TEST_F(FsmManagerTest, DestroyingTheSameKeyFromItsShutdownHooksIsANoOp) {
    Idle* idle = Add<Idle>("Hero");
    owner.hooks.clear();
    idle->onLeave = [this](IFsm<Owner>&, bool) {
        // The outer call is still running when this hook fires. The nested call must already find
        // nothing to destroy, otherwise the shutdown hooks would run again without end.
        owner.hooks.push_back(std::string("nested destroy: ") + (manager.DestroyFsm("Hero") ? "true" : "false"));
    };

    EXPECT_TRUE(manager.DestroyFsm("Hero"));

    EXPECT_EQ(owner.hooks, (Hooks{"Idle.OnLeave(shutdown)", "nested destroy: false", "Idle.OnDestroy"}));
}

TEST_F(FsmManagerTest, ShutdownShutsEveryMachineDownInCreationOrderAndEmptiesTheRegistry) {
    Add<Idle>("Hero");
    // Created but not started, so it has no current state to leave and its only shutdown hook is
    // OnDestroy.
    Add<Walk>("Foe", false);
    owner.hooks.clear();

    manager.Shutdown();

    EXPECT_EQ(owner.hooks, (Hooks{"Idle.OnLeave(shutdown)", "Idle.OnDestroy", "Walk.OnDestroy"}));
    EXPECT_EQ(manager.count(), 0);
    EXPECT_TRUE(manager.GetAllFsms().empty());
    owner.hooks.clear();
    Tick();
    EXPECT_TRUE(owner.hooks.empty());
}

TEST_F(FsmManagerTest, AMachineCreatedByAShutdownHookStaysRegistered) {
    Idle* idle = Add<Idle>("Hero");
    // Registers a new machine while Shutdown is working through the old ones. Clearing the whole
    // registry at the end would lose it without any shutdown hooks.
    idle->onLeave = [this](IFsm<Owner>&, bool) { Add<Walk>("Ghost"); };
    owner.hooks.clear();

    manager.Shutdown();

    EXPECT_EQ(manager.count(), 1);
    EXPECT_TRUE(manager.HasFsm("Ghost"));
    owner.hooks.clear();
    Tick();
    EXPECT_EQ(owner.hooks, (Hooks{"Walk.OnUpdate"}));
}

TEST_F(FsmManagerTest, ShutdownFromInsideThePassStopsThePass) {
    Idle* first = Add<Idle>("A");
    Add<Walk>("B");
    owner.hooks.clear();
    first->onUpdate = [this](IFsm<Owner>&, float) { manager.Shutdown(); };

    // Both machines are shut down inside the first tick, before B's turn. The second tick must add
    // nothing.
    Tick();
    Tick();

    EXPECT_EQ(owner.hooks, (Hooks{"Idle.OnUpdate", "Idle.OnLeave(shutdown)", "Idle.OnDestroy",
                                  "Walk.OnLeave(shutdown)", "Walk.OnDestroy"}));
    EXPECT_EQ(manager.count(), 0);
}

}  // namespace
}  // namespace Vextor::Framework::Fsm::testing
