/*
 * Drives a two-state machine through a start and two switches while a memory sink captures the
 * trace, then checks one line per entry with event, machine key and class name. The sink goes in
 * before the machine is created and comes out before the lines are read.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/trace/Trace.h"
#include "game/fsm/FsmManager.h"
#include "tests/game/fsm/FsmTestSupport.h"

namespace Vextor::Framework::Fsm::testing {
namespace {

TEST(FsmTrace, EveryEntryIsRecordedWithTheMachineKeyAndPlainClassName) {
    auto sink = std::make_shared<engine::trace::MemorySink>();
    engine::trace::SetSink(sink);
    Owner owner;
    FsmManager manager;
    IFsm<Owner>* fsm = manager.CreateFsm(owner, "Enemy_3_0", std::make_unique<Idle>(), std::make_unique<Walk>());
    ASSERT_NE(fsm, nullptr);
    ASSERT_TRUE(fsm->Start<Idle>("Enemy_3_0"));
    auto* idle = fsm->GetState<Idle>("Enemy_3_0");
    ASSERT_NE(idle, nullptr);
    ASSERT_TRUE(idle->SwitchTo<Walk>(*fsm, "Enemy_3_0"));
    // Walk switches to itself, which still counts as an entry, so the expected states end in two
    // Walks.
    ASSERT_TRUE(fsm->GetState<Walk>("Enemy_3_0")->SwitchTo<Walk>(*fsm, "Enemy_3_0"));
    engine::trace::SetSink(nullptr);

    ASSERT_EQ(sink->lines.size(), 3u);
    const char* expected[] = {"Idle", "Walk", "Walk"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(sink->lines[i]["ev"], "state");
        EXPECT_EQ(sink->lines[i]["fsm"], "Enemy_3_0");
        EXPECT_EQ(sink->lines[i]["state"], expected[i]);
    }
}

}  // namespace
}  // namespace Vextor::Framework::Fsm::testing
