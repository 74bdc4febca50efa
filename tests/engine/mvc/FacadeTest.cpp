/*
 * Pins down how a Facade delivers notifications: the send observer first, then a newly made
 * command, then the interested mediators in the order they were registered. Recorder mediators and
 * small commands write to one shared log, and most checks compare that log as a whole, so order
 * and absence count as much as presence. Many tests change the registrations from inside a
 * delivery, where the facade must neither call a removed mediator nor free one that is still
 * running. Registering writes to the log too, so tests clear it before the send they look at.
 */
#include "engine/mvc/Facade.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"

using testsupport::LogCapture;

namespace engine::mvc {
namespace {

using Log = std::vector<std::string>;

// Hears its interests and writes "<name>:<notification>[=<body>]"; `onHandle` adds behaviour.
class Recorder : public Mediator {
public:
    // The log is held by reference and written to as late as OnRemove, so it has to outlive the
    // facade that owns the recorder.
    Recorder(std::string name, std::vector<std::string> interests, Log& log)
        : Mediator(std::move(name)), _interests(std::move(interests)), _log(log) {}
    // Lets a test learn when the facade frees the recorder; the flag must outlive it.
    ~Recorder() override {
        if (destroyed) {
            *destroyed = true;
        }
    }

    std::vector<std::string> ListNotificationInterests() const override { return _interests; }
    void HandleNotification(const Notification& n) override {
        // The type is asked for first, so a notification with no body, or with one of another
        // type, is logged without a number.
        const int* number = n.HasBodyOf<int>() ? n.Body<int>() : nullptr;
        _log.push_back(mediatorName() + ":" + n.name() + (number ? "=" + std::to_string(*number) : ""));
        if (onHandle) {
            onHandle(n);
        }
        // Touch our own state after the behaviour ran: it may have removed us.
        ++handled;
    }
    void OnRegister() override { _log.push_back(mediatorName() + ".OnRegister"); }
    void OnRemove() override { _log.push_back(mediatorName() + ".OnRemove"); }

    using Notifier::facade;
    using Notifier::SendNotification;

    std::function<void(const Notification&)> onHandle;
    // Goes up after onHandle has returned, so in nested sends the innermost delivery counts first.
    int handled = 0;
    bool* destroyed = nullptr;

private:
    std::vector<std::string> _interests;
    Log& _log;
};

class FacadeTest : public ::testing::Test {
protected:
    // Ownership goes to the facade; the reference is good until the mediator is removed and freed.
    // Each call leaves an OnRegister line in the log.
    Recorder& Add(const std::string& name, std::vector<std::string> interests) {
        auto mediator = std::make_unique<Recorder>(name, std::move(interests), log);
        Recorder& ref = *mediator;
        EXPECT_TRUE(facade.RegisterMediator(std::move(mediator)));
        return ref;
    }

    // Declared before the facade so that it is destroyed after it: the facade's destructor calls
    // OnRemove on its mediators, and they still write here.
    Log log;
    Facade facade;
};

// Logs its runs; counts how many objects were made and are alive.
struct CountingCommand : Command {
    // Static because the facade makes and drops the objects itself. The values carry over from
    // test to test, so a test that reads made resets it, and log must be set before the first
    // send.
    static inline int made = 0;
    static inline int alive = 0;
    static inline Log* log = nullptr;
    CountingCommand() {
        ++made;
        ++alive;
    }
    ~CountingCommand() override { --alive; }
    void Execute(const Notification& n) override {
        // The running command counts itself, so alive=1 means that none from an earlier send is
        // left.
        log->push_back("command:" + n.name() + " alive=" + std::to_string(alive));
    }
};

TEST_F(FacadeTest, EachNotificationMakesANewCommandThatRunsAndIsDropped) {
    CountingCommand::made = 0;
    CountingCommand::log = &log;
    facade.RegisterCommand<CountingCommand>("GAME_LOAD");
    facade.RegisterCommand<CountingCommand>("GAME_START");
    EXPECT_TRUE(facade.HasCommand("GAME_LOAD"));
    facade.SendNotification("GAME_LOAD");
    facade.SendNotification("GAME_START");
    facade.SendNotification("GAME_LOAD");
    // A name that nobody registered is passed over without effect.
    facade.SendNotification("UNKNOWN");
    EXPECT_EQ(CountingCommand::made, 3);
    EXPECT_EQ(CountingCommand::alive, 0);
    EXPECT_EQ(log, (Log{"command:GAME_LOAD alive=1", "command:GAME_START alive=1", "command:GAME_LOAD alive=1"}));

    // The result tells whether there was something to remove, so the second call returns false.
    EXPECT_TRUE(facade.RemoveCommand("GAME_LOAD"));
    EXPECT_FALSE(facade.RemoveCommand("GAME_LOAD"));
    EXPECT_FALSE(facade.HasCommand("GAME_LOAD"));
    facade.SendNotification("GAME_LOAD");
    // Still three: the send after the removal made no command.
    EXPECT_EQ(CountingCommand::made, 3);
}

TEST_F(FacadeTest, ObserverThenCommandThenInterestedMediatorsInRegistrationOrder) {
    facade.SetSendObserver([&](const Notification& n) { log.push_back("observer:" + n.name()); });
    // This form takes a factory, which can hand the command arguments; the form by type makes it
    // without any.
    facade.RegisterCommand("X", [this] {
        struct LogX : Command {
            Log* log;
            explicit LogX(Log* l) : log(l) {}
            void Execute(const Notification&) override { log->push_back("command"); }
        };
        return std::make_unique<LogX>(&log);
    });
    Add("late", {"X"});
    Add("deaf", {"Y"});
    Add("early", {"X", "Z", "X"});  // a repeated interest is heard once
    // Drops the three OnRegister lines written by Add.
    log.clear();
    facade.SendNotification("X", 5);
    // The mediator deaf asked for Y alone and is missing; early asked for X twice and appears
    // once.
    EXPECT_EQ(log, (Log{"observer:X", "command", "late:X=5", "early:X=5"}));

    // A null observer switches observing off, and the next send goes straight to its listeners.
    facade.SetSendObserver(nullptr);
    log.clear();
    facade.SendNotification("Z");
    EXPECT_EQ(log, (Log{"early:Z"}));
}

TEST_F(FacadeTest, AnObserverMayReplaceItselfAndFinishesItsCall) {
    const std::string first = "first observer saw ";  // held by the observer being replaced
    facade.SetSendObserver([this, first](const Notification& n) {
        facade.SetSendObserver([this](const Notification& later) { log.push_back("second observer saw " + later.name()); });
        // Reads the captured string after the observer was replaced. If the replacement destroyed
        // the running closure at once, this would read freed memory.
        log.push_back(first + n.name());
    });
    facade.SendNotification("A");
    facade.SendNotification("B");
    EXPECT_EQ(log, (Log{"first observer saw A", "second observer saw B"}));
}

TEST_F(FacadeTest, ListenersKeepRegistrationOrderThroughRemovalsAndReturns) {
    Add("a", {"X", "Y"});
    Add("b", {"X"});
    Add("c", {"Y", "X"});
    EXPECT_TRUE(facade.RemoveMediator("a"));
    Add("a", {"X"});  // back, now last
    facade.RegisterCommand<CountingCommand>("X");
    CountingCommand::log = &log;
    EXPECT_TRUE(facade.RemoveCommand("X"));  // its name still reaches the mediators
    log.clear();
    facade.SendNotification("X");
    facade.SendNotification("Y");
    // Returning put a behind b and c, and this time without Y. The order follows registration, not
    // the place of a name in a mediator's own list: c names X second and still comes before a.
    EXPECT_EQ(log, (Log{"b:X", "c:X", "a:X", "c:Y"}));
}

// A name sent again is matched against the route found last: whatever changed under that name
// since, or beside it, must be heard on the next send of it.
TEST(FacadeRoutes, ANameSentAgainReachesWhatChangedUnderItSince) {
    // Each change gets a facade of its own, so routes made by one case cannot help or hide
    // another. The log comes first so that it outlives the facade.
    struct Stage {
        Log log;
        Facade facade;
        void Add(const std::string& name, std::vector<std::string> interests) {
            EXPECT_TRUE(facade.RegisterMediator(std::make_unique<Recorder>(name, std::move(interests), log)));
        }
    };
    struct Change {
        const char* what;
        // Runs between two sends of X, when the route of X has just been used.
        std::function<void(Stage&)> make;
        Log heard;  // from the change on, a second send of "X" last
    };
    const std::vector<Change> changes = {
        {"nothing", [](Stage&) {}, {"a:X"}},
        {"a mediator registered", [](Stage& s) { s.Add("b", {"X"}); }, {"b.OnRegister", "a:X", "b:X"}},
        {"the only mediator removed", [](Stage& s) { s.facade.RemoveMediator("a"); }, {"a.OnRemove"}},
        {"a command registered",
         [](Stage& s) {
             // The command's log pointer is static and must follow the stage of the current case.
             CountingCommand::log = &s.log;
             s.facade.RegisterCommand<CountingCommand>("X");
         },
         {"command:X alive=1", "a:X"}},
        {"another name sent", [](Stage& s) { s.facade.SendNotification("Y"); }, {"y:Y", "a:X"}},
        {"many routes made (the table grows)",
         [](Stage& s) {
             std::vector<std::string> many;
             for (int i = 0; i < 200; ++i) many.push_back("N" + std::to_string(i));
             s.Add("wide", many);
             // Joins X after the 200 new names were added, so the next send must find both a and c
             // on the route, wherever it now lies.
             s.Add("c", {"X"});
         },
         {"wide.OnRegister", "c.OnRegister", "a:X", "c:X"}},
        {"a route first made for another name, then sent",
         [](Stage& s) {
             // The new route is made and then sent, so Z is the name found last when X comes
             // again.
             s.Add("z", {"Z"});
             s.facade.SendNotification("Z");
         },
         {"z.OnRegister", "z:Z", "a:X"}},
        {"a name without a route sent", [](Stage& s) { s.facade.SendNotification("NOBODY"); }, {"a:X"}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        Stage stage;
        stage.Add("a", {"X"});
        stage.Add("y", {"Y"});
        stage.facade.SendNotification("X");
        // Clears the lines of setup and first send; what remains starts with the hooks that the
        // change itself calls.
        stage.log.clear();
        change.make(stage);
        stage.facade.SendNotification("X");
        EXPECT_EQ(stage.log, change.heard);
    }
}

TEST_F(FacadeTest, ACommandChangesTheMediatorsOfItsOwnNotificationBeforeTheyHearIt) {
    Add("stays", {"X"});
    Add("leaves", {"X"});
    facade.RegisterCommand("X", [this] {
        struct Reshuffle : Command {
            Facade* hub;
            Log* log;
            Reshuffle(Facade* f, Log* l) : hub(f), log(l) {}
            void Execute(const Notification&) override {
                // The command runs before the listeners of its notification are gathered. So
                // leaves misses this very X and joins already hears it, unlike a mediator that
                // another mediator registers during the delivery.
                hub->RemoveMediator("leaves");
                // Without this check a further X would try to register the same name again and be
                // refused.
                if (!hub->HasMediator("joins")) {
                    hub->RegisterMediator(std::make_unique<Recorder>("joins", std::vector<std::string>{"X", "NEW_NAME"}, *log));
                }
            }
        };
        return std::make_unique<Reshuffle>(&facade, &log);
    });
    log.clear();
    facade.SendNotification("X");
    EXPECT_EQ(log, (Log{"leaves.OnRemove", "joins.OnRegister", "stays:X", "joins:X"}));
    log.clear();
    // The second interest of a mediator registered inside a command must work like any other.
    facade.SendNotification("NEW_NAME");
    EXPECT_EQ(log, (Log{"joins:NEW_NAME"}));
}

TEST_F(FacadeTest, DeliveryIsSynchronousAndDepthFirst) {
    Recorder& loader = Add("loader", {"LOAD_SCENE"});
    Add("bg", {"BG_VIEW_INIT", "LOAD_SCENE_FINISH"});
    // The reference to loader may be captured because the facade keeps that mediator for the whole
    // test.
    loader.onHandle = [&](const Notification&) {
        loader.SendNotification("BG_VIEW_INIT");
        // Written after bg has handled BG_VIEW_INIT, which shows that a send returns only when its
        // listeners are done and nothing is queued.
        log.push_back("after BG_VIEW_INIT returned");
        loader.SendNotification("LOAD_SCENE_FINISH");
    };
    log.clear();
    facade.SendNotification("LOAD_SCENE");
    EXPECT_EQ(log, (Log{"loader:LOAD_SCENE", "bg:BG_VIEW_INIT", "after BG_VIEW_INIT returned", "bg:LOAD_SCENE_FINISH"}));
    EXPECT_EQ(&loader.facade(), &facade) << "a registered mediator sends through its own facade";
}

// The interested mediators of a delivery are kept per depth and reused from send to send; a
// send from inside a delivery must neither cut short nor add to the outer one's listeners.
TEST_F(FacadeTest, ANestedSendLeavesTheOuterDeliveryItsOwnListeners) {
    Recorder& first = Add("first", {"X"});
    Add("second", {"X", "Y"});
    Add("third", {"Y"});
    // Sends Y while X is still being delivered, with second waiting for its turn in X and also
    // listening to Y.
    first.onHandle = [&](const Notification&) { first.SendNotification("Y"); };
    log.clear();
    facade.SendNotification("X");
    facade.SendNotification("X");
    // The inner Y runs to its end through second and third, then the outer X goes on with second.
    // third does not listen to X and must not slip into the outer list.
    const Log once{"first:X", "second:Y", "third:Y", "second:X"};
    Log twice = once;
    // The second send works with lists already used once, so leftovers of the first would show as
    // extra or missing lines.
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(log, twice);
}

TEST_F(FacadeTest, MediatorRegistryQueriesAndHooks) {
    LogCapture capture;
    Recorder& main = Add("MainViewMediator", {"MAIN_VIEW_INIT"});
    EXPECT_EQ(log, (Log{"MainViewMediator.OnRegister"}));
    EXPECT_TRUE(facade.HasMediator("MainViewMediator"));
    EXPECT_EQ(facade.RetrieveMediator("MainViewMediator"), &main);
    EXPECT_EQ(facade.RetrieveMediatorAs<Recorder>("MainViewMediator"), &main);
    EXPECT_EQ(facade.RetrieveMediator("Nobody"), nullptr);

    // Overrides nothing, so it is registered with the interests and hooks of Mediator itself.
    struct Other : Mediator {
        Other() : Mediator("Other") {}
    };
    facade.RegisterMediator(std::make_unique<Other>());
    // The name exists but the type does not match: the answer is null and an error in the log, not
    // a pointer of the wrong type.
    EXPECT_EQ(facade.RetrieveMediatorAs<Recorder>("Other"), nullptr);
    EXPECT_TRUE(capture.Has(log::Level::Error, "mediator \"Other\" is a "));

    bool dupDestroyed = false;
    auto duplicate = std::make_unique<Recorder>("MainViewMediator", std::vector<std::string>{"MAIN_VIEW_INIT"}, log);
    duplicate->destroyed = &dupDestroyed;
    log.clear();
    EXPECT_FALSE(facade.RegisterMediator(std::move(duplicate)));
    // RegisterMediator takes ownership even when it refuses, so the duplicate is gone once the
    // call has returned.
    EXPECT_TRUE(dupDestroyed);
    EXPECT_TRUE(log.empty()) << "the refused mediator hears no hooks";
    EXPECT_TRUE(capture.Has(log::Level::Error, "already registered"));
    facade.SendNotification("MAIN_VIEW_INIT");
    // Heard once: the refused duplicate left none of its interests behind.
    EXPECT_EQ(log, (Log{"MainViewMediator:MAIN_VIEW_INIT"}));

    log.clear();
    EXPECT_TRUE(facade.RemoveMediator("MainViewMediator"));
    EXPECT_EQ(log, (Log{"MainViewMediator.OnRemove"}));
    EXPECT_FALSE(facade.RemoveMediator("MainViewMediator"));
    EXPECT_FALSE(facade.RegisterMediator(nullptr));
    // Other is the one still registered; the null, the duplicate and the removed mediator do not
    // count.
    EXPECT_EQ(facade.mediatorCount(), 1u);
}

TEST_F(FacadeTest, AMediatorRemovedDuringDeliveryIsSkipped) {
    Recorder& first = Add("first", {"X"});
    Add("second", {"X"});
    Add("third", {"X"});
    // Removes a mediator that was due to hear this same X but has not had its turn.
    first.onHandle = [&](const Notification&) { facade.RemoveMediator("second"); };
    log.clear();
    facade.SendNotification("X");
    // OnRemove runs at once inside the delivery, and third does not lose its turn when second
    // drops out.
    EXPECT_EQ(log, (Log{"first:X", "second.OnRemove", "third:X"}));
}

TEST_F(FacadeTest, AMediatorMayRemoveItselfAndIsFreedOnlyAfterTheDelivery) {
    bool destroyed = false;
    // Starts as true so that the test also fails if the handler never runs.
    bool destroyedDuringHandle = true;
    Recorder& self = Add("self", {"X"});
    self.destroyed = &destroyed;
    Add("next", {"X"});
    self.onHandle = [&](const Notification&) {
        // The closure being run is stored in the very mediator that is removed, and Recorder still
        // counts handled afterwards. Freeing it here would destroy both in mid-call.
        facade.RemoveMediator("self");
        destroyedDuringHandle = destroyed;
    };
    log.clear();
    facade.SendNotification("X");
    EXPECT_FALSE(destroyedDuringHandle);
    EXPECT_TRUE(destroyed) << "freed once the delivery returned";
    // Removal takes effect at once, with its hook and the name given up; only the freeing waits
    // for the end of the delivery.
    EXPECT_EQ(log, (Log{"self:X", "self.OnRemove", "next:X"}));
    EXPECT_FALSE(facade.HasMediator("self"));
}

TEST_F(FacadeTest, AMediatorRegisteredDuringDeliveryHearsFromTheNextNotification) {
    Recorder& spawner = Add("spawner", {"X"});
    spawner.onHandle = [&](const Notification&) {
        // Keeps the second X from registering newcomer again, which would be refused and fail the
        // check in Add.
        if (!facade.HasMediator("newcomer")) {
            Add("newcomer", {"X"});
        }
    };
    log.clear();
    facade.SendNotification("X");
    // The newcomer is registered in the middle of the delivery and is not added to the listeners
    // already gathered.
    EXPECT_EQ(log, (Log{"spawner:X", "newcomer.OnRegister"}));
    log.clear();
    facade.SendNotification("X");
    EXPECT_EQ(log, (Log{"spawner:X", "newcomer:X"}));
}

TEST_F(FacadeTest, AMediatorReplacedUnderItsNameDuringDeliveryIsNotHeardTwice) {
    Recorder& first = Add("first", {"X"});
    Add("screen", {"X"});
    first.onHandle = [&](const Notification&) {
        facade.RemoveMediator("screen");
        Add("screen", {"X"});
    };
    log.clear();
    facade.SendNotification("X");
    // Neither one hears this X: the old screen is removed before its turn, and the new one came
    // during the delivery. Matching listeners by name alone would wrongly let the new one in.
    EXPECT_EQ(log, (Log{"first:X", "screen.OnRemove", "screen.OnRegister"}));
}

TEST_F(FacadeTest, ANotificationLoopIsCutOffInsteadOfOverflowingTheStack) {
    LogCapture capture;
    Recorder& echo = Add("echo", {"PING"});
    echo.onHandle = [&](const Notification&) { echo.SendNotification("PING"); };
    facade.SendNotification("PING");
    // Each handler sends again before it returns, so deliveries nest until the 64th; the send made
    // from there is refused, and all 64 handlers then finish and count themselves.
    EXPECT_EQ(echo.handled, 64);
    EXPECT_TRUE(capture.Has(log::Level::Error, "taken for a loop"));
}

TEST_F(FacadeTest, BadRegistrationsAndSendsAreLoggedAndSkipped) {
    LogCapture capture;
    facade.RegisterCommand("", [] { return std::unique_ptr<Command>(); });
    // A null factory is refused at registration, so the name stays unbound.
    facade.RegisterCommand("X", nullptr);
    EXPECT_FALSE(facade.HasCommand("X"));
    EXPECT_TRUE(capture.Has(log::Level::Error, "needs a name and a factory"));

    // This factory is not null, so registering it works; that it makes nothing can only show at
    // the send, which must log it and go on.
    facade.RegisterCommand("NULL", [] { return std::unique_ptr<Command>(); });
    facade.SendNotification("NULL");
    EXPECT_TRUE(capture.Has(log::Level::Error, "made no command"));

    struct Nameless : Mediator {
        Nameless() : Mediator("") {}
    };
    EXPECT_FALSE(facade.RegisterMediator(std::make_unique<Nameless>()));

    int observed = 0;
    facade.SetSendObserver([&](const Notification&) { ++observed; });
    facade.SendNotification("");
    // A send without a name is dropped before the observer is called.
    EXPECT_EQ(observed, 0);
    EXPECT_TRUE(capture.Has(log::Level::Warning, "without a name"));
}

TEST(FacadeTeardown, DestroyingAFacadeRemovesItsMediators) {
    // Outlives the inner scope, so the hooks called by the facade's destructor still have a log to
    // write to.
    Log log;
    {
        Facade facade;
        facade.RegisterMediator(std::make_unique<Recorder>("a", std::vector<std::string>{}, log));
        facade.RegisterMediator(std::make_unique<Recorder>("b", std::vector<std::string>{}, log));
    }
    // Teardown calls OnRemove in the order of registration, a before b, not in reverse as local
    // objects would go.
    EXPECT_EQ(log, (Log{"a.OnRegister", "b.OnRegister", "a.OnRemove", "b.OnRemove"}));
}

}  // namespace
}  // namespace engine::mvc
