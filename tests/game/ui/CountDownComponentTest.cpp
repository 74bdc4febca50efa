/*
 * Pins down how the countdown reports time to its listener, in whole-second ticks by default and
 * on every advance when isDuration is false. Tests either step the engine, which runs it through
 * the frame loop, or call Advance with exact amounts when frame rounding would blur the result.
 * What was reported ends up in _heard, in order.
 */
#include "game/ui/result/CountDownComponent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/support/HeadlessEngine.h"

namespace flankfist {
namespace {

class CountDownComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        _countDown = &engine::GameObject::Create("CountDown").AddComponent<CountDownComponent>();
        _countDown->AddListener([this](double time) { _heard.push_back(time); });
    }

    testsupport::HeadlessEngine _engine;  // 60 frames a second
    CountDownComponent* _countDown = nullptr;
    std::vector<double> _heard;
};

TEST_F(CountDownComponentTest, TickModeCountsDownWholeSecondsToZeroOnce) {
    _countDown->Play(10.0);
    EXPECT_FALSE(_countDown->isPause);
    EXPECT_EQ(_countDown->durationTime, 10.0);
    _engine.StepSeconds(12.0);
    // The starting 10 is not reported, since a second is taken off before the listener is called.
    // Zero does not end the count: one more tick reports -1, and then it stays silent although
    // time remains in the 12 seconds.
    EXPECT_EQ(_heard, (std::vector<double>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0, -1}));
    EXPECT_EQ(std::count(_heard.begin(), _heard.end(), 0.0), 1);
}

TEST_F(CountDownComponentTest, NothingHappensOnceTheTimeLeftIsNegative) {
    _countDown->Play(0.0);
    _engine.StepSeconds(5.0);
    EXPECT_EQ(_heard, (std::vector<double>{-1}));
}

TEST_F(CountDownComponentTest, TakingTimeOffShowsAtTheNextTick) {
    _countDown->Play(10.0);
    for (int i = 0; i < 3; ++i) {
        _countDown->SetChangeCurTime(-1.0);
    }
    // Changing the time does not call the listener. The next tick takes its second from 7 and
    // reports 6.
    EXPECT_TRUE(_heard.empty());
    _engine.StepSeconds(1.01);
    ASSERT_FALSE(_heard.empty());
    EXPECT_EQ(_heard.front(), 6.0);
}

TEST_F(CountDownComponentTest, PauseResumeAndStop) {
    _countDown->Play(10.0);
    _countDown->Pause();
    _engine.StepSeconds(3.0);
    EXPECT_TRUE(_heard.empty());
    _countDown->Resume();
    _engine.StepSeconds(1.01);
    EXPECT_EQ(_heard, (std::vector<double>{9}));
    _countDown->Advance(0.5f);
    _countDown->Stop();  // forgets the half second gathered
    _countDown->Resume();
    // Had the half second survived Stop, 0.5 + 0.6 would pass one second and tick; with it gone,
    // 0.6 alone does not.
    _countDown->Advance(0.6f);
    EXPECT_EQ(_heard.size(), 1u);
}

TEST_F(CountDownComponentTest, AnInactiveObjectDoesNotCount) {
    _countDown->Play(10.0);
    _countDown->gameObject().SetActive(false);
    _engine.StepSeconds(3.0);
    EXPECT_TRUE(_heard.empty());
}

TEST_F(CountDownComponentTest, ContinuousModeReportsEveryFrameAndPausesBelowZero) {
    _countDown->isDuration = false;
    _countDown->Play(0.05);
    for (int i = 0; i < 5; ++i) {
        _countDown->Advance(0.02f);
    }
    // Five advances give three reports: 0.03, 0.01 and about -0.01. The negative one is still
    // reported before the pause, and the last two advances do nothing.
    ASSERT_EQ(_heard.size(), 3u);
    EXPECT_NEAR(_heard[0], 0.03, 1e-6);
    EXPECT_NEAR(_heard[1], 0.01, 1e-6);
    EXPECT_LT(_heard[2], 0.0);
    EXPECT_TRUE(_countDown->isPause);
}

}  // namespace
}  // namespace flankfist
