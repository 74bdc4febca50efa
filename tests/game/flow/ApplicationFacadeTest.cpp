/*
 * Checks that the application facade has none of three start-up commands bound, and that every
 * notification sent through it leaves a trace record holding its body as JSON. The facade is
 * reached through a shared instance, so the fixture resets the game globals before and after each
 * test. Trace output goes to an in-memory sink, which is installed before a test sends anything
 * and read back afterwards.
 */
#include "game/flow/ApplicationFacade.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/trace/Trace.h"
#include "game/flow/Commands.h"
#include "game/flow/Mediators.h"
#include "tests/game/flow/FlowGlobals.h"
#include "tests/support/GameGlobals.h"
#include "tests/support/HeadlessEngine.h"

namespace flankfist {
namespace {

using Json = engine::trace::Fields;

class ApplicationFacadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetGameGlobals();
        engine::trace::SetSink(_sink);
    }
    void TearDown() override {
        engine::trace::SetSink(nullptr);
        testsupport::ResetGameGlobals();
    }

    testsupport::HeadlessEngine _engine;
    std::shared_ptr<engine::trace::MemorySink> _sink = std::make_shared<engine::trace::MemorySink>();
};

// The controller is bound by the game's start-up, above this layer; the facade alone binds nothing.
TEST_F(ApplicationFacadeTest, BindsNoCommandOfItsOwn) {
    ApplicationFacade& facade = ApplicationFacade::Instance();
    for (const char* name : {Commands::GAME_MAIN, Commands::GAME_LOAD, Commands::LOAD_SCENE}) {
        EXPECT_FALSE(facade.HasCommand(name)) << name;
    }
    // A second call must give the same object, or commands registered through one reference would
    // be missing from another.
    EXPECT_EQ(&ApplicationFacade::Instance(), &facade);
}

TEST_F(ApplicationFacadeTest, TracesEveryNotificationWithItsBody) {
    ApplicationFacade& facade = ApplicationFacade::Instance();
    facade.SendNotification(Mediators::BATTLE_VIEW_COUNT, 3);
    facade.SendNotification(Mediators::BG_VIEW_MVOE, 0.1f);
    facade.SendNotification(Mediators::RESULT_VIEW_INIT, true);
    facade.SendNotification(Mediators::TIP_VIEW_SHOW, "not enough gold");
    facade.SendNotification(Mediators::BG_VIEW_SHAKE);
    facade.SendNotification("SOMETHING_ELSE", std::vector<int>{1});

    // Compared as text: the bodies are what the trace file will show.
    std::vector<std::string> bodies;
    // Filled in step with bodies, so one index addresses the same record in both.
    std::vector<bool> strings;
    for (const Json& line : _sink->lines) {
        // Other trace events may land in the same sink; skipping them keeps the indices equal to
        // the sending order.
        if (line.at("ev").get<std::string>() == "notify") {
            bodies.push_back(line.at("body").dump());
            strings.push_back(line.at("body").is_string());
        }
    }
    ASSERT_EQ(bodies.size(), 6u);
    EXPECT_EQ(bodies[0], "3");
    // A float simply widened to double would print as 0.10000000149011612, so this pins the short
    // form.
    EXPECT_EQ(bodies[1], "0.1");
    EXPECT_EQ(bodies[2], "true");
    EXPECT_EQ(bodies[3], "\"not enough gold\"");
    EXPECT_EQ(bodies[4], "null");
    EXPECT_TRUE(strings[5]) << bodies[5];
}

}  // namespace
}  // namespace flankfist
