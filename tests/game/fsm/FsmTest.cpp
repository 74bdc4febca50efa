/*
 * Checks one state machine: how it is built, started, switched, ticked and shut down, how its
 * states are looked up, and how type names are derived. MakeHero builds a machine with Idle, Walk
 * and Strike, StartedHero also enters Idle, and both keep raw pointers to the states. Tests then
 * act through the machine or a state and compare hook names, current state, state time and log
 * lines. A state is looked up by the machine's key together with its class, and a refused call
 * must change nothing. Each machine stays readable after DestroyFsm until the manager's next
 * update.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "game/fsm/FsmManager.h"
#include "engine/core/TypeName.h"
#include "tests/game/fsm/FsmTestSupport.h"

namespace Vextor::Framework::Fsm::testing {
namespace {

using Hooks = std::vector<std::string>;
using engine::log::Level;

// A valid state class that is not put into any machine here, so lookups and switches for it must
// fail.
class Unregistered final : public Switching {
    std::string_view tag() const override { return "Unregistered"; }
};

// Shares its qualified name with the Twin of OtherTwin.cpp.
class Twin final : public FsmState<Owner> {};

// With Outer::Inner as its argument, this gives a type name that has "::" inside the angle
// brackets as well as before them.
template <typename TValue>
struct Box {};

struct Outer {
    struct Inner {};
};

std::string FullName(std::type_index type) { return TypeName::Of(type).full; }

// One machine "Hero" with the states Idle, Walk and Strike, in that order.
class FsmTest : public ::testing::Test {
protected:
    // The key "Hero" must be free, so tests that build it repeatedly call manager.Shutdown()
    // first. The raw pointers are read before the moves hand the states over to the machine.
    IFsm<Owner>& MakeHero() {
        auto idleState = std::make_unique<Idle>();
        auto walkState = std::make_unique<Walk>();
        auto strikeState = std::make_unique<Strike>();
        idle = idleState.get();
        walk = walkState.get();
        strike = strikeState.get();
        fsm = manager.CreateFsm(owner, "Hero", std::move(idleState), std::move(walkState), std::move(strikeState));
        EXPECT_NE(fsm, nullptr);
        return *fsm;
    }

    // Clears the hooks of building and starting, so a test sees only what it causes itself.
    IFsm<Owner>& StartedHero() {
        MakeHero();
        EXPECT_TRUE(fsm->Start<Idle>("Hero"));
        owner.hooks.clear();
        return *fsm;
    }

    // The second time argument is twice the first, so a machine that counted the wrong one would
    // show it: Tick(0.1f) must add 0.1, not 0.2.
    void Tick(float seconds) { manager.Update(seconds, seconds * 2.0f); }

    // The manager is declared after the log and the owner, so it is destroyed before them.
    LogCapture log;
    Owner owner;
    FsmManager manager;
    IFsm<Owner>* fsm = nullptr;
    Idle* idle = nullptr;
    Walk* walk = nullptr;
    Strike* strike = nullptr;
};

TEST_F(FsmTest, BuildingInitialisesEachStateBeforeTheNextIsRegistered) {
    // Runs inside OnInit and records how much of the machine is visible at that moment. The first
    // state sees a count of 1 and no Strike, the second a count of 2 with itself included, and
    // neither sees a running machine.
    auto seen = [this](IFsm<Owner>& machine) {
        owner.hooks.push_back("count=" + std::to_string(machine.fsmStateCount()) +
                              (machine.GetState<Strike>("Hero") != nullptr ? " strike" : " no strike") +
                              (machine.isRunning() ? " running" : " idle"));
    };
    auto idleState = std::make_unique<Idle>();
    auto strikeState = std::make_unique<Strike>();
    idleState->onInit = seen;
    strikeState->onInit = seen;

    IFsm<Owner>* machine = manager.CreateFsm(owner, "Hero", std::move(idleState), std::move(strikeState));

    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(owner.hooks, (Hooks{"Idle.OnInit", "count=1 no strike idle", "Strike.OnInit", "count=2 strike idle"}));
    EXPECT_EQ(machine->fsmStateCount(), 2);
    EXPECT_FALSE(machine->isRunning());
    EXPECT_FALSE(machine->isDestroyed());
    EXPECT_EQ(machine->currentState(), nullptr);
    // Without a current state the name is empty rather than an error, so callers may ask before
    // the start.
    EXPECT_EQ(machine->currentStateName(), "");
    EXPECT_EQ(machine->currentStateTime(), 0.0f);
}

TEST_F(FsmTest, StartEntersWithBothEntryHooksAndLeavesNothing) {
    using StartFn = std::function<bool(IFsm<Owner>&)>;
    // Starting by template argument and by run-time type must behave alike when the state exists;
    // they differ when it does not.
    const std::vector<std::pair<const char*, StartFn>> starts = {
        {"by class", [](IFsm<Owner>& m) { return m.Start<Walk>("Hero"); }},
        {"by run-time type", [](IFsm<Owner>& m) { return m.Start(typeid(Walk), "Hero"); }},
    };
    for (const auto& [name, start] : starts) {
        SCOPED_TRACE(name);
        manager.Shutdown();
        MakeHero();
        owner.hooks.clear();

        EXPECT_TRUE(start(*fsm));

        EXPECT_EQ(owner.hooks, (Hooks{"Walk.OnEnter(fsm)", "Walk.OnEnter(owner)"}));
        EXPECT_TRUE(fsm->isRunning());
        EXPECT_EQ(fsm->currentState(), walk);
        EXPECT_EQ(fsm->currentStateName(), "Vextor::Framework::Fsm::testing::Walk");
        EXPECT_EQ(fsm->currentStatePlainName(), "Walk");
        EXPECT_EQ(fsm->currentStateTime(), 0.0f);
    }
}

TEST_F(FsmTest, ChangeStateLeavesThenZeroesTimeThenEntersTheTarget) {
    StartedHero();
    // Two steps of 0.25 add up to exactly 0.5 in binary floating point, so the text comparison
    // with 0.500000 is reliable.
    Tick(0.25f);
    Tick(0.25f);
    owner.hooks.clear();
    idle->onLeave = [this](IFsm<Owner>& m, bool) {
        owner.hooks.push_back("time=" + std::to_string(m.currentStateTime()) + " current=" +
                              std::string(m.currentStatePlainName()));
    };
    walk->onEnter = [this](IFsm<Owner>& m) {
        owner.hooks.push_back("time=" + std::to_string(m.currentStateTime()) + " current=" +
                              std::string(m.currentStatePlainName()));
    };

    EXPECT_TRUE(idle->SwitchTo<Walk>(*fsm, "Hero"));

    // The leaving hook still sees the old state and its full time, while the entering hook sees
    // the new state at zero. The reset therefore lies between the two, and a leave hook can rely
    // on how long its state lasted.
    EXPECT_EQ(owner.hooks, (Hooks{"Idle.OnLeave", "time=0.500000 current=Idle", "Walk.OnEnter(fsm)",
                                  "time=0.000000 current=Walk", "Walk.OnEnter(owner)"}));
    EXPECT_EQ(fsm->currentState(), walk);
}

// The owner picks its next state from its own status and switches through the interface it holds,
// with the same hooks as a state's own switch.
TEST_F(FsmTest, AnOwnerSwitchesThroughTheMachinesInterface) {
    StartedHero();
    owner.hooks.clear();

    EXPECT_TRUE(fsm->ChangeState<Walk>("Hero"));

    EXPECT_EQ(owner.hooks, (Hooks{"Idle.OnLeave", "Walk.OnEnter(fsm)", "Walk.OnEnter(owner)"}));
    EXPECT_EQ(fsm->currentState(), walk);
}

TEST_F(FsmTest, SwitchingToTheCurrentStateLeavesAndReentersIt) {
    StartedHero();
    Tick(0.5f);
    owner.hooks.clear();

    // Switching to the current class is not a no-op: it restarts the state, and the time goes from
    // 0.5 back to 0.
    EXPECT_TRUE(idle->SwitchTo<Idle>(*fsm, "Hero"));

    EXPECT_EQ(owner.hooks, (Hooks{"Idle.OnLeave", "Idle.OnEnter(fsm)", "Idle.OnEnter(owner)"}));
    EXPECT_EQ(fsm->currentState(), idle);
    EXPECT_EQ(fsm->currentStateTime(), 0.0f);
}

TEST_F(FsmTest, TickAddsTheScaledTimeBeforeOnUpdate) {
    StartedHero();
    std::vector<float> timesSeen;
    idle->onUpdate = [&timesSeen](IFsm<Owner>& m, float) { timesSeen.push_back(m.currentStateTime()); };

    Tick(0.1f);
    Tick(0.2f);

    // If the time were added after the hook, the readings would be 0 and 0.1 instead of 0.1 and
    // 0.3.
    ASSERT_EQ(timesSeen.size(), 2u);
    EXPECT_FLOAT_EQ(timesSeen[0], 0.1f);
    EXPECT_FLOAT_EQ(timesSeen[1], 0.3f);
}

TEST_F(FsmTest, MachineThatWasNeverStartedIsNotTicked) {
    MakeHero();
    owner.hooks.clear();

    Tick(0.5f);

    EXPECT_TRUE(owner.hooks.empty());
    EXPECT_EQ(fsm->currentStateTime(), 0.0f);
}

TEST_F(FsmTest, ChangeStateInsideOnUpdateLeavesFirstAndTimeReadsZeroUntilTheNextTick) {
    StartedHero();
    // The tick adds 0.1 to Idle before this hook runs, and the switch then throws that time away.
    idle->onUpdate = [this](IFsm<Owner>& m, float) { idle->SwitchTo<Walk>(m, "Hero"); };

    Tick(0.1f);

    // Walk is entered during the pass but gets no OnUpdate in it, so one tick updates at most the
    // state that was current when it began.
    EXPECT_EQ(owner.hooks, (Hooks{"Idle.OnUpdate", "Idle.OnLeave", "Walk.OnEnter(fsm)", "Walk.OnEnter(owner)"}));
    EXPECT_EQ(fsm->currentState(), walk);
    EXPECT_EQ(fsm->currentStateTime(), 0.0f);

    owner.hooks.clear();
    Tick(0.1f);

    EXPECT_EQ(owner.hooks, (Hooks{"Walk.OnUpdate"}));
    EXPECT_FLOAT_EQ(fsm->currentStateTime(), 0.1f);
}

TEST_F(FsmTest, ShutdownLeavesOnceWithIsShutdownThenDestroysEveryState) {
    StartedHero();
    idle->SwitchTo<Walk>(*fsm, "Hero");
    owner.hooks.clear();

    // Only the current state is left, with the shutdown flag set, but all three are destroyed.
    EXPECT_TRUE(manager.DestroyFsm("Hero"));

    // Idle and Strike were never current now; they are destroyed all the same, in registration order.
    EXPECT_EQ(owner.hooks, (Hooks{"Walk.OnLeave(shutdown)", "Idle.OnDestroy", "Walk.OnDestroy", "Strike.OnDestroy"}));
    // The machine is only freed by the next tick, so it can still be asked.
    EXPECT_TRUE(fsm->isDestroyed());
    EXPECT_FALSE(fsm->isRunning());
    EXPECT_EQ(fsm->fsmStateCount(), 0);
    EXPECT_EQ(fsm->currentStateName(), "");
    EXPECT_EQ(fsm->currentStateTime(), 0.0f);
    EXPECT_EQ(fsm->GetState<Idle>("Hero"), nullptr);
    EXPECT_TRUE(fsm->GetAllStates().empty());
}

TEST_F(FsmTest, ShutdownOfAMachineNeverStartedOnlyDestroysItsStates) {
    MakeHero();
    owner.hooks.clear();

    manager.DestroyFsm("Hero");

    // No state was entered, so no OnLeave may appear.
    EXPECT_EQ(owner.hooks, (Hooks{"Idle.OnDestroy", "Walk.OnDestroy", "Strike.OnDestroy"}));
}

TEST_F(FsmTest, StatesAreFoundByClassOrRunTimeTypeUnderTheMachineKey) {
    MakeHero();

    EXPECT_EQ(fsm->GetState<Walk>("Hero"), walk);
    EXPECT_EQ(fsm->GetState(typeid(Strike), "Hero"), strike);
    // The class is registered, but under "Hero". A different key must not fall back to a match by
    // class alone.
    EXPECT_EQ(fsm->GetState<Walk>("Foe"), nullptr) << "the key is part of the lookup";
    EXPECT_EQ(fsm->GetState<Unregistered>("Hero"), nullptr);
    EXPECT_EQ(fsm->GetState(typeid(int), "Hero"), nullptr);

    // Holds a stale entry on purpose. The call must replace it and list the states in registration
    // order.
    std::vector<FsmState<Owner>*> results{strike};
    fsm->GetAllStates(results);
    EXPECT_EQ(results, (std::vector<FsmState<Owner>*>{idle, walk, strike}));
    EXPECT_EQ(fsm->GetAllStates(), results);
}

TEST_F(FsmTest, StartByRunTimeTypeWithNoSuchStateOnlyWritesAnInfoLine) {
    MakeHero();
    owner.hooks.clear();

    // Unlike Start by template argument, which logs an error for a missing state, the run-time
    // form reports it at info level and returns false.
    EXPECT_FALSE(fsm->Start(typeid(Unregistered), "Hero"));

    EXPECT_EQ(log.Texts(Level::Info),
              (Hooks{"FSM State Start is null: Vextor::Framework::Fsm::testing::(anonymous namespace)::Unregistered"}));
    EXPECT_TRUE(log.Texts(Level::Error).empty());
    EXPECT_FALSE(fsm->isRunning());
    Tick(0.5f);
    EXPECT_TRUE(owner.hooks.empty());
}

// Misuse by the programmer: refused whole, the machine exactly as before, one error naming the
// machine and the class.
TEST_F(FsmTest, MisuseIsLoggedAndLeavesTheMachineUntouched) {
    struct Case {
        const char* name;
        bool start;  // whether the machine runs Idle before the misuse
        // Reads idle and fsm through this when it is called, so it acts on the machine rebuilt for
        // the current case and not on one from an earlier turn.
        std::function<bool()> misuse;
        // Fragments that must all occur in the single error line. The wrong-key case expects the
        // text "Foe" joined directly to Walk's full name, which is the name the lookup searched
        // under.
        std::vector<std::string> errorMentions;
    };
    const std::string idleName = FullName(typeid(Idle));
    const std::string walkName = FullName(typeid(Walk));
    const std::string unregisteredName = FullName(typeid(Unregistered));
    const std::vector<Case> cases = {
        {"change to a class not in the machine", true,
         [this] { return idle->SwitchTo<Unregistered>(*fsm, "Hero"); },
         {"FSM \"Hero\"", "cannot change to " + unregisteredName, "stays in " + idleName}},
        {"change under another machine's key", true,
         [this] { return idle->SwitchTo<Walk>(*fsm, "Foe"); },
         {"FSM \"Hero\"", "cannot change to " + walkName, "\"Foe" + walkName + "\""}},
        {"owner's change to a class not in the machine", true,
         [this] { return fsm->ChangeState<Unregistered>("Hero"); },
         {"FSM \"Hero\"", "cannot change to " + unregisteredName, "stays in " + idleName}},
        {"start by class not in the machine", false,
         [this] { return fsm->Start<Unregistered>("Hero"); },
         {"FSM \"Hero\"", "cannot start " + unregisteredName, "stays not running"}},
        {"start a running machine", true, [this] { return fsm->Start<Walk>("Hero"); },
         {"FSM \"Hero\"", "cannot start " + walkName, "already running in " + idleName}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager.Shutdown();
        log.lines.clear();
        if (c.start) {
            StartedHero();
        } else {
            MakeHero();
            owner.hooks.clear();
        }
        // Null in the case that was not started, so the later comparison also proves that a
        // refused start enters nothing.
        FsmState<Owner>* before = fsm->currentState();

        EXPECT_FALSE(c.misuse());

        EXPECT_TRUE(owner.hooks.empty()) << "no hook may run: " << ::testing::PrintToString(owner.hooks);
        EXPECT_EQ(fsm->currentState(), before);
        const std::vector<std::string> errors = log.Texts(Level::Error);
        // Has to stop the test on a wrong count, because errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u);
        for (const std::string& mention : c.errorMentions) {
            EXPECT_NE(errors[0].find(mention), std::string::npos) << errors[0] << "\nshould mention: " << mention;
        }
    }
}

// A switch answers what the keyed lookup (GetState) answers for the same class and key: the state
// it finds is the one entered, and where it finds none the switch is refused with the error that
// names the key it looked under.
TEST_F(FsmTest, ASwitchEntersTheStateTheKeyedLookupFindsOrWritesWhyNot) {
    struct Case {
        const char* name;
        std::type_index type;
        // Performs the switch, either from the current state or from outside through the machine,
        // under the key it is given.
        std::function<bool(IFsm<Owner>&, std::string_view)> change;
        std::string key;
        bool twins = false;     // switch the machine of Idle and the other file's Twin, not the hero
        bool shutDown = false;  // the machine is shut down first
    };
    // The empty type_identity argument only carries the state class, so the compiler can deduce
    // TState for the lambda. The inner lambda casts the current state to Switching, so the machine
    // must be running in a state of that kind. That is why the shutdown case uses viaOwner
    // instead.
    const auto viaState = []<typename TState>(std::type_identity<TState>) {
        return [](IFsm<Owner>& machine, std::string_view key) {
            return static_cast<Switching*>(machine.currentState())->SwitchTo<TState>(machine, key);
        };
    };
    const auto viaOwner = []<typename TState>(std::type_identity<TState>) {
        return [](IFsm<Owner>& machine, std::string_view key) { return machine.ChangeState<TState>(key); };
    };
    // The keys "Foe", "Her" and "" each probe a different shortcut: searching all machines,
    // accepting a prefix, and treating an empty key as "this machine".
    const std::vector<Case> cases = {
        {"own key, another state", typeid(Walk), viaState(std::type_identity<Walk>{}), "Hero"},
        {"own key, the current state", typeid(Idle), viaState(std::type_identity<Idle>{}), "Hero"},
        {"own key, by the owner", typeid(Strike), viaOwner(std::type_identity<Strike>{}), "Hero"},
        {"the key of another machine with the same classes", typeid(Walk), viaState(std::type_identity<Walk>{}), "Foe"},
        {"a key that only starts like the machine's", typeid(Walk), viaState(std::type_identity<Walk>{}), "Her"},
        {"an empty key", typeid(Walk), viaOwner(std::type_identity<Walk>{}), ""},
        {"a class not registered", typeid(Unregistered), viaState(std::type_identity<Unregistered>{}), "Hero"},
        {"a class sharing the registered one's name", typeid(Twin), viaOwner(std::type_identity<Twin>{}), "Hero",
         true},
        {"after shutdown", typeid(Walk), viaOwner(std::type_identity<Walk>{}), "Hero", false, true},
    };
    Owner foe;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager.Shutdown();
        // A second machine with the same state classes. If a switch looked beyond its own machine,
        // the key "Foe" would find this machine's Walk.
        IFsm<Owner>* other = manager.CreateFsm(foe, "Foe", std::make_unique<Idle>(), std::make_unique<Walk>());
        ASSERT_NE(other, nullptr);
        ASSERT_TRUE(other->Start<Idle>("Foe"));
        IFsm<Owner>* machine = &StartedHero();
        if (c.twins) {
            // Idle is here to be the running state. The other state has the same full name as this
            // file's Twin but is a different class, so a comparison by name alone would wrongly
            // accept the switch.
            FsmStateList<Owner> states;
            states.push_back(std::make_unique<Idle>());
            states.push_back(MakeOtherFilesTwin());
            machine = manager.CreateFsm(owner, "Twins", std::move(states));
            ASSERT_NE(machine, nullptr);
            ASSERT_TRUE(machine->Start<Idle>("Twins"));
        }
        if (c.shutDown) {
            manager.DestroyFsm(machine == fsm ? "Hero" : "Twins");
        }
        // The lookup's answer is taken before the switch and serves as the expected result, so the
        // two paths are compared with each other and not with a fixed table.
        FsmState<Owner>* const found = machine->GetState(c.type, c.key);
        FsmState<Owner>* const before = machine->currentState();
        const std::string machineKey = c.twins ? "Twins" : "Hero";
        // Cleared after all the setup, since building, starting and shutting down write hooks of
        // their own.
        owner.hooks.clear();
        log.lines.clear();

        const bool switched = c.change(*machine, c.key);

        EXPECT_EQ(switched, found != nullptr);
        // A refused switch must keep the state that was current before, which covers the shut-down
        // machine too.
        EXPECT_EQ(machine->currentState(), switched ? found : before);
        EXPECT_EQ(other->currentState(), other->GetState<Idle>("Foe")) << "another machine's state was touched";
        const std::string full = FullName(c.type);
        Hooks expectedErrors;
        // Tested first because the lookup also finds nothing after a shutdown, yet the message
        // must name the shutdown as the reason.
        if (c.shutDown) {
            expectedErrors = {"FSM \"" + machineKey + "\": cannot change to " + full + ", the machine has been shut down"};
        } else if (found == nullptr) {
            // The quoted name is the key and the full class name with nothing between them. The
            // key "Her" gives "HerVextor::Framework::Fsm::testing::Walk", and the empty key gives
            // the class name alone.
            expectedErrors = {"FSM \"" + machineKey + "\": cannot change to " + full +
                              ", no such state is registered under \"" + c.key + full + "\"; the machine stays in " +
                              FullName(typeid(Idle))};
        }
        EXPECT_EQ(log.Texts(Level::Error), expectedErrors);
        // Hooks run exactly when the switch succeeds, so a refusal must be decided before the old
        // state is left.
        EXPECT_EQ(owner.hooks.empty(), !switched);
    }
}

TEST_F(FsmTest, AShutDownMachineRefusesToSwitchOrStart) {
    StartedHero();
    manager.DestroyFsm("Hero");
    owner.hooks.clear();
    log.lines.clear();

    // Uses the state and the machine after DestroyFsm, which works only because no tick has freed
    // them yet.
    EXPECT_FALSE(idle->SwitchTo<Walk>(*fsm, "Hero"));
    EXPECT_FALSE(fsm->Start<Walk>("Hero"));

    EXPECT_TRUE(owner.hooks.empty());
    EXPECT_FALSE(fsm->isRunning());
    const std::vector<std::string> errors = log.Texts(Level::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("FSM \"Hero\": cannot change to " + FullName(typeid(Walk)) +
                             ", the machine has been shut down"),
              std::string::npos)
        << errors[0];
}

TEST_F(FsmTest, ShutdownWinsOverASwitchWhoseLeaveHookDestroysTheMachine) {
    StartedHero();
    idle->onLeave = [this](IFsm<Owner>&, bool isShutdown) {
        // The shutdown calls this same hook again with the flag set. The check limits the destroy
        // call to the ordinary leave.
        if (!isShutdown) {
            manager.DestroyFsm("Hero");
        }
    };

    // The target was found and the switch had begun, yet it must report failure: the machine is
    // gone once the leave hook returns, and Walk may not be entered.
    EXPECT_FALSE(idle->SwitchTo<Walk>(*fsm, "Hero"));

    // Idle is left twice, first for the switch and then for the shutdown nested inside it. A leave
    // hook that destroys its machine must expect the second call.
    EXPECT_EQ(owner.hooks, (Hooks{"Idle.OnLeave", "Idle.OnLeave(shutdown)", "Idle.OnDestroy", "Walk.OnDestroy",
                                  "Strike.OnDestroy"}));
    EXPECT_FALSE(fsm->isRunning());
    EXPECT_TRUE(fsm->isDestroyed());
}

TEST_F(FsmTest, AMachineMayHaveNoStateOfAClassTwiceEvenFromDifferentFiles) {
    struct Case {
        const char* name;
        std::function<FsmStateList<Owner>()> states;
        std::string errorMention;
    };
    const std::vector<Case> cases = {
        {"same class twice",
         [] {
             FsmStateList<Owner> states;
             // Idle stands at positions 0 and 2 with Walk between them, so comparing only
             // neighbouring states would miss the pair.
             states.push_back(std::make_unique<Idle>());
             states.push_back(std::make_unique<Walk>());
             states.push_back(std::make_unique<Idle>());
             return states;
         },
         "state class " + FullName(typeid(Idle)) + " is given twice (states 0 and 2)"},
        {"two classes sharing a name",
         [] {
             FsmStateList<Owner> states;
             // Two distinct classes with one qualified name, each in its own file's anonymous
             // namespace. Lookups and log lines use that name, so the two could not be told apart
             // in one machine.
             states.push_back(std::make_unique<Twin>());
             states.push_back(MakeOtherFilesTwin());
             return states;
         },
         "states 0 and 1 are different classes both named " + FullName(typeid(Twin))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.lines.clear();
        owner.hooks.clear();

        EXPECT_EQ(manager.CreateFsm(owner, "Hero", c.states()), nullptr);

        EXPECT_FALSE(manager.HasFsm("Hero"));
        // The duplicate check has to cover the whole list before the first OnInit, as no state
        // here may be left half set up.
        EXPECT_TRUE(owner.hooks.empty()) << "no state may have been initialised";
        const std::vector<std::string> errors = log.Texts(Level::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("FSM \"Hero\": not created, " + c.errorMention), std::string::npos) << errors[0];
    }
}

TEST_F(FsmTest, AClassSharingAnotherFilesNameIsNeverHandedOutForIt) {
    FsmStateList<Owner> states;
    states.push_back(MakeOtherFilesTwin());
    FsmState<Owner>* otherTwin = states.front().get();
    IFsm<Owner>* machine = manager.CreateFsm(owner, "Hero", std::move(states));
    ASSERT_NE(machine, nullptr);

    // Looking up by name alone would return the other file's object as if it were this Twin, a
    // cast between unrelated classes. The lookup must compare the real type as well.
    EXPECT_EQ(machine->GetState<Twin>("Hero"), nullptr);
    // Applied to a polymorphic object, typeid gives its run-time class. It is the way to name a
    // class that this file cannot refer to directly.
    EXPECT_EQ(machine->GetState(typeid(*otherTwin), "Hero"), otherTwin);
}

TEST(TypeNameTest, FullNameIsQualifiedAndPlainNameDropsTheQualifiers) {
    struct Case {
        std::type_index type;
        std::string full;
        std::string plain;
    };
    const std::vector<Case> cases = {
        {typeid(Walk), "Vextor::Framework::Fsm::testing::Walk", "Walk"},
        {typeid(Outer::Inner), "Vextor::Framework::Fsm::testing::(anonymous namespace)::Outer::Inner", "Inner"},
        {typeid(Box<Outer::Inner>),
         "Vextor::Framework::Fsm::testing::(anonymous namespace)::Box<Vextor::Framework::Fsm::testing::(anonymous "
         "namespace)::Outer::Inner>",
         "Box<Vextor::Framework::Fsm::testing::(anonymous namespace)::Outer::Inner>"},
        {typeid(int), "int", "int"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.full);
        EXPECT_EQ(TypeName::Of(c.type).full, c.full);
        EXPECT_EQ(TypeName::Of(c.type).plain, c.plain);
        // Compares addresses, not text: repeated calls must return the same stored object, so
        // references to a name stay valid.
        EXPECT_EQ(&TypeName::Of(c.type), &TypeName::Of(c.type)) << "names are cached for good";
    }
}

}  // namespace
}  // namespace Vextor::Framework::Fsm::testing
