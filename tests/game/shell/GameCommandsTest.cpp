/*
 * Checks the commands that move the game between its phases, sent as notifications through the
 * ApplicationFacade singleton. Every test starts from reset globals, with a memory sink on the
 * trace and the commands registered anew. The results are then read from the notifications that
 * the sink recorded, from the global game state or from the log.
 */
#include "game/shell/RegisterGameCommands.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/trace/Trace.h"
#include "game/progress/GameGlobalData.h"
#include "game/flow/ApplicationFacade.h"
#include "game/flow/Commands.h"
#include "game/shell/GameCommand.h"
#include "game/flow/Mediators.h"
#include "game/ui/UIViewManager.h"
#include "tests/game/shell/ShellGlobals.h"
#include "tests/support/GameGlobals.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"

namespace flankfist {
namespace {

using Json = engine::trace::Fields;

class GameCommandsTest : public ::testing::Test {
protected:
    // The sink is attached before the commands are registered, so it is there for the first
    // notification a test sends.
    void SetUp() override {
        testsupport::ResetGameGlobals();
        engine::trace::SetSink(_sink);
        RegisterGameCommands(ApplicationFacade::Instance());
    }
    void TearDown() override {
        // The trace is process-wide, so the sink is detached before the fixture goes; the reset
        // that follows then adds no lines to it.
        engine::trace::SetSink(nullptr);
        testsupport::ResetGameGlobals();
    }

    // Returns the names in the order they were traced, including those that a command sends while
    // handling another. Just the "notify" lines are asked for a name.
    std::vector<std::string> NotifiedNames() const {
        std::vector<std::string> names;
        for (const Json& line : _sink->lines) {
            if (line["ev"] == "notify") {
                names.push_back(line["name"].get<std::string>());
            }
        }
        return names;
    }

    testsupport::LogCapture _log;
    testsupport::HeadlessEngine _engine;
    std::shared_ptr<engine::trace::MemorySink> _sink = std::make_shared<engine::trace::MemorySink>();
};

TEST_F(GameCommandsTest, BindsEveryGameFlowName) {
    ApplicationFacade& facade = ApplicationFacade::Instance();
    // These are the ten names GameCommand handles and four for loading.
    for (const char* name :
         {Commands::GAME_MAIN, Commands::GAME_LOAD, Commands::GAME_START, Commands::GAME_SUCCESS, Commands::GAME_FAIL,
          Commands::GAME_CONTINUE, Commands::GAME_RESULT, Commands::GAME_PAUSE, Commands::GAME_RESUME,
          Commands::GAME_MAIN_FROM_BATTLE, Commands::LOAD_SCENE, Commands::LOAD_PLAYER_FINISH,
          Commands::LOAD_SCENE_FINISH, Commands::LOAD_ALL_FINISH}) {
        EXPECT_TRUE(facade.HasCommand(name)) << name;
    }
    // These names are meant for mediators, so registering the commands must leave them unbound.
    for (const char* name : {Mediators::MAIN_VIEW_INIT, Mediators::BATTLE_VIEW_INIT, Mediators::BG_VIEW_INIT,
                             Mediators::RESULT_VIEW_INIT, Mediators::TIP_VIEW_SHOW}) {
        EXPECT_FALSE(facade.HasCommand(name)) << name;
    }
    EXPECT_EQ(&ApplicationFacade::Instance(), &facade);
}

TEST_F(GameCommandsTest, GameCommandNumbersItsTenNamesInOrder) {
    // The position in this list is the expected number: "GAME_MAIN" is 0, "GAME_LOAD" is 2 and
    // "GAME_RESUME" is 9. Moving an entry changes what the test demands.
    const std::vector<std::string> names = {"GAME_MAIN",  "GAME_MAIN_FROM_BATTLE", "GAME_LOAD",   "GAME_START",
                                            "GAME_FAIL",  "GAME_CONTINUE",         "GAME_SUCCESS", "GAME_RESULT",
                                            "GAME_PAUSE", "GAME_RESUME"};
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        EXPECT_EQ(GameCommand::CaseOf(names[static_cast<std::size_t>(i)]), i);
    }
    // "LOAD_SCENE" is bound in the facade, but it is not one of GameCommand's ten names and so
    // gets -1, like any unknown text.
    EXPECT_EQ(GameCommand::CaseOf("LOAD_SCENE"), -1);
    EXPECT_EQ(GameCommand::CaseOf(""), -1);
}

TEST_F(GameCommandsTest, LoadAsksForTheBackgroundAndZoomsIt) {
    // The views must exist before the load is sent, as the last check reads the background view.
    UIViewManager::Instance().UIViewInit();
    ApplicationFacade::Instance().SendNotification(Commands::GAME_LOAD);
    EXPECT_EQ(NotifiedNames(), (std::vector<std::string>{"GAME_LOAD", "LOAD_SCENE", "BG_VIEW_SCALE"}));
    // On its own this loop would pass if no zoom had been sent; the list compared above guarantees
    // there is one to check.
    for (const Json& line : _sink->lines) {
        if (line["ev"] == "notify" && line["name"] == "BG_VIEW_SCALE") {
            EXPECT_EQ(line["body"], Json(1.5));
        }
    }
    // No engine step has run since the notification, so the view is still loading.
    EXPECT_TRUE(UIViewManager::Instance().GetView("BackgroundView")->IsLoading());
}

TEST_F(GameCommandsTest, PauseAndResumeFlipTheGlobalFlag) {
    ApplicationFacade& facade = ApplicationFacade::Instance();
    facade.SendNotification(Commands::GAME_PAUSE);
    EXPECT_TRUE(GameGlobalData::isPause);
    // Resuming comes after a checked pause, so a false flag here shows that the command cleared
    // it.
    facade.SendNotification(Commands::GAME_RESUME);
    EXPECT_FALSE(GameGlobalData::isPause);
}

TEST_F(GameCommandsTest, CommandsIgnoreNamesOutsideTheirSet) {
    GameCommand command;
    // Execute is called directly, so this tests the command's own check of the name and not the
    // facade's binding. An unknown name passes silently, with no notification and no error.
    command.Execute(engine::mvc::Notification("LOAD_SCENE"));
    command.Execute(engine::mvc::Notification(""));
    EXPECT_TRUE(NotifiedNames().empty());
    EXPECT_TRUE(_log.Texts(engine::log::Level::Error).empty());
}

}  // namespace
}  // namespace flankfist
