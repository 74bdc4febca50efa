/*
 * Follows the one shared Facade through its life: made on first use, replaced by a game's own
 * subclass, and destroyed. Commands and mediators write what they hear to a common list, which
 * shows which facade a notification went through. The instance outlives a single test, so the
 * fixture clears the list before each one and destroys the instance after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"

using testsupport::LogCapture;
#include "engine/mvc/Facade.h"

namespace engine::mvc {
namespace {

// Global because the facade makes StartCommand without arguments, which leaves no way to hand it a
// list.
std::vector<std::string> g_heard;

struct StartCommand : Command {
    void Execute(const Notification& n) override { g_heard.push_back("start:" + n.name()); }
};

// A game's own facade: binds its commands when it is made.
class GameFacade : public Facade {
public:
    GameFacade() { RegisterCommand<StartCommand>("GAME_START"); }
    static GameFacade& Instance() { return InstanceAs<GameFacade>(); }
};

class Screen : public Mediator {
public:
    Screen() : Mediator("Screen") {}
    std::vector<std::string> ListNotificationInterests() const override { return {"SHOW"}; }
    void HandleNotification(const Notification& n) override { g_heard.push_back("screen:" + n.name()); }
    using Notifier::facade;
};

class FacadeInstance : public ::testing::Test {
protected:
    void SetUp() override { g_heard.clear(); }
    // An instance left over would be taken over by the next test's GameFacade, along with its
    // registrations.
    void TearDown() override { Facade::DestroyInstance(); }
};

TEST_F(FacadeInstance, TheGameFacadeIsMadeOnFirstUseAndIsTheInstance) {
    GameFacade& game = GameFacade::Instance();
    EXPECT_EQ(&GameFacade::Instance(), &game);
    EXPECT_EQ(&Facade::Instance(), static_cast<Facade*>(&game));
    // Sent through the base class, yet it reaches the command that the GameFacade constructor
    // bound.
    Facade::Instance().SendNotification("GAME_START");
    EXPECT_EQ(g_heard, (std::vector<std::string>{"start:GAME_START"}));
}

TEST_F(FacadeInstance, APlainFacadeMadeEarlierIsTakenOverWithItsRegistrations) {
    LogCapture log;
    Facade& early = Facade::Instance();
    auto screen = std::make_unique<Screen>();
    // The facade owns the screen from here on. The reference stays good because the takeover moves
    // the mediator itself and does not make a new one.
    Screen& screenRef = *screen;
    early.RegisterMediator(std::move(screen));
    early.RegisterCommand<StartCommand>("EARLY");

    GameFacade& game = GameFacade::Instance();
    EXPECT_TRUE(log.Has(log::Level::Error, "takes over its commands and mediators"));
    EXPECT_EQ(&Facade::Instance(), static_cast<Facade*>(&game));
    EXPECT_TRUE(game.HasMediator("Screen"));
    EXPECT_TRUE(game.HasCommand("EARLY"));
    EXPECT_TRUE(game.HasCommand("GAME_START"));
    // The takeover also has to point the mediator at its new facade, or its own sends would still
    // go to the emptied one.
    EXPECT_EQ(&screenRef.facade(), static_cast<Facade*>(&game));
    // early is still used after the takeover, so the replaced facade must not be destroyed by it.
    EXPECT_FALSE(early.HasMediator("Screen")) << "the old facade is kept but empty";

    game.SendNotification("SHOW");
    game.SendNotification("EARLY");
    EXPECT_EQ(g_heard, (std::vector<std::string>{"screen:SHOW", "start:EARLY"}));
    g_heard.clear();
    early.SendNotification("SHOW");
    early.SendNotification("EARLY");
    EXPECT_TRUE(g_heard.empty()) << "what moved to the new facade is no longer reached through the old one";
}

TEST_F(FacadeInstance, DestroyInstanceDuringADeliveryIsRefused) {
    LogCapture log;
    Facade& facade = Facade::Instance();
    facade.RegisterCommand("QUIT", [] {
        // Execute runs while SendNotification is still on the stack, so destroying the facade here
        // would pull it away from under its own call.
        struct Quit : Command {
            void Execute(const Notification&) override { Facade::DestroyInstance(); }
        };
        return std::make_unique<Quit>();
    });
    facade.RegisterMediator(std::make_unique<Screen>());
    facade.SendNotification("QUIT");
    EXPECT_TRUE(log.Has(log::Level::Error, "DestroyInstance during a notification"));
    EXPECT_EQ(&Facade::Instance(), &facade);
    // The refusal leaves the registrations whole, not half taken down.
    EXPECT_TRUE(facade.HasMediator("Screen"));
}

TEST_F(FacadeInstance, AMediatorSendsThroughTheInstanceBeforeItIsRegistered) {
    Screen loose;
    // Without a facade of its own, the mediator falls back on the shared instance, which this line
    // is the first to ask for.
    EXPECT_EQ(&loose.facade(), &Facade::Instance());
}

}  // namespace
}  // namespace engine::mvc
