/*
 * Checks how VibrateUtil decides whether a pulse goes out: the player's switch must be on, and the
 * pulse's channel must have been quiet for the interval. Game time comes from a headless engine
 * stepped by hand, so a test sets the gap between two pulses in frames of 1/60 s. What was let
 * through is read from the trace and the recording host. The switch and the channels' last pulse
 * times are global, so they are set before each fixture test and put back after it.
 */
#include "game/feedback/VibrateUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/native/desktop/DesktopNativeHost.h"
#include "engine/trace/Trace.h"
#include "game/progress/GameGlobalData.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"

namespace flankfist {
namespace {

using engine::log::Level;
using engine::native::Args;
using engine::native::DesktopNativeHost;
using testsupport::LogCapture;

// Leaves each test with the switch on, the channels free and the clock at frame 9, or 0.15 s.
class VibrateUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        VibrateUtil::ResetThrottle();
        engine::trace::SetSink(_trace);
        GameGlobalData::IsShake = true;
        // Past the first interval, so the channels' "last pulse at 0" no longer holds anything back.
        _headless.Step(10);
    }
    void TearDown() override {
        engine::trace::SetSink(nullptr);
        GameGlobalData::IsShake = _savedSwitch;
        VibrateUtil::ResetThrottle();
    }

    // The types of the pulses traced so far.
    std::vector<std::string> Pulses() const {
        std::vector<std::string> types;
        for (const auto& line : _trace->lines) {
            if (line["ev"] == "vibrate") {
                types.push_back(line["type"].get<std::string>());
            }
        }
        return types;
    }

    DesktopNativeHost host;
    testsupport::HeadlessEngine _headless;  // 1/60 s frames
    LogCapture log;
    std::shared_ptr<engine::trace::MemorySink> _trace = std::make_shared<engine::trace::MemorySink>();

private:
    // Read while the fixture is constructed, before SetUp turns the switch on, so TearDown
    // restores the value from before the test.
    bool _savedSwitch = GameGlobalData::IsShake;
};

using Step = void (*)();
// Calls made in order within one frame, and the pulse types that should get through.
struct ThrottleCase {
    const char* label;
    std::vector<Step> sameFrame;
    std::vector<std::string> pulses;
};

// Light and Medium have a channel each, while Heavy and LightDelay share one, where the first call
// of the frame wins. In the fourth case LightDelay takes the shared channel, Light passes on its
// own and Heavy is dropped.
TEST_F(VibrateUtilTest, EachChannelPulsesOncePerFrameAndChannelsAreIndependent) {
    const std::vector<ThrottleCase> cases = {
        {"two foe deaths in one frame", {VibrateUtil::Light, VibrateUtil::Light}, {"LightImpact"}},
        {"Heavy right after LightDelay shares channel 2", {VibrateUtil::LightDelay, VibrateUtil::Heavy},
         {"LightMoveImpact"}},
        {"LightDelay right after Heavy shares channel 2", {VibrateUtil::Heavy, VibrateUtil::LightDelay},
         {"HeavyImpact"}},
        {"Light is apart from channel 2", {VibrateUtil::LightDelay, VibrateUtil::Light, VibrateUtil::Heavy},
         {"LightMoveImpact", "LightImpact"}},
        {"all three channels",
         {VibrateUtil::Light, VibrateUtil::Medium, VibrateUtil::Heavy, VibrateUtil::Medium, VibrateUtil::Light},
         {"LightImpact", "MediumImpact", "HeavyImpact"}},
    };
    for (const ThrottleCase& c : cases) {
        SCOPED_TRACE(c.label);
        const std::size_t before = Pulses().size();
        for (Step step : c.sameFrame) {
            step();
        }
        const std::vector<std::string> all = Pulses();
        // The trace runs on through all cases, so only the pulses added since this case began are
        // compared.
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), c.pulses);
        // Three frames of 1/60 s make 0.05 s, the full interval.
        _headless.Step(3);  // the next case starts with every channel free again
    }
    EXPECT_EQ(host.CallsOf("vibrate").size(), Pulses().size()) << "one device pulse per traced pulse";
}

TEST_F(VibrateUtilTest, ThePulseIntervalIsMeasuredFromTheLastPulseSent) {
    VibrateUtil::Light();
    _headless.Step(2);  // 0.033 s: held back
    VibrateUtil::Light();
    _headless.Step(1);  // 0.05 s after the first pulse, though only 0.017 s after the one held back
    VibrateUtil::Light();
    // The first and third calls pulse. Had the call held back at 0.033 s restarted the interval,
    // the third would be dropped as well.
    EXPECT_EQ(Pulses(), (std::vector<std::string>{"LightImpact", "LightImpact"}));
}

// Frame times sum float deltas: long into a battle, three 1/60 s frames must still count as the
// full interval.
TEST_F(VibrateUtilTest, DeathsTheIntervalApartPulseTwiceLateInABattleToo) {
    // At this scale a frame lasts 10 s, so 60 frames add 600 s without stepping through 36000 of
    // them. The scale must return to 1 before the pulses, or each gap would be far longer than the
    // interval.
    engine::Time::SetTimeScale(600.0f);
    _headless.Step(60);  // ten minutes of game time
    engine::Time::SetTimeScale(1.0f);
    _headless.Step(1);
    ASSERT_GT(engine::Time::time(), 600.0);
    for (int i = 0; i < 20; ++i) {
        VibrateUtil::Light();
        _headless.Step(3);
    }
    // Rounding can leave three summed frames slightly under 0.05 s at this distance from zero. An
    // exact comparison would then drop some of the 20 pulses.
    EXPECT_EQ(Pulses().size(), 20u);
}

TEST_F(VibrateUtilTest, WithTheSwitchOffNothingReachesTheDevice) {
    GameGlobalData::IsShake = false;
    VibrateUtil::SetIsVibrate(true);  // not the switch
    VibrateUtil::Light();
    VibrateUtil::Medium();
    VibrateUtil::Heavy();
    VibrateUtil::LightDelay();
    EXPECT_TRUE(host.calls().empty());
    EXPECT_TRUE(Pulses().empty());

    // A pulse held back by the switch does not use up its channel's interval.
    GameGlobalData::IsShake = true;
    // Set to false to show the opposite as well: this setting neither enables pulses while the
    // switch is off nor blocks them while it is on.
    VibrateUtil::SetIsVibrate(false);
    VibrateUtil::Light();
    EXPECT_EQ(Pulses(), std::vector<std::string>{"LightImpact"});
}

TEST_F(VibrateUtilTest, APulseIsTracedWithItsTypeAndLengthAtTheFrameItWasSent) {
    VibrateUtil::Heavy();
    ASSERT_EQ(_trace->lines.size(), 1u);
    // Frames count from 0, so the ten steps of SetUp end on frame 9, and 9 / 60 = 0.15 s.
    EXPECT_EQ(_trace->lines[0].dump(), R"({"t":0.15,"f":9,"ev":"vibrate","type":"HeavyImpact","ms":300})");
}

// These methods call the activity directly instead of the vibrator, and the pattern and duration
// must arrive unchanged as 64-bit integers.
TEST_F(VibrateUtilTest, TheActivitysOwnMethodsGetTheirArgumentsAndTheActivityIsReleased) {
    VibrateUtil util;
    util.ShowVibrator({0, 50, 25, 50});
    util.ShowVibratorNoDelay(80);
    util.CancelVibrator();

    const std::string activity = "org.flankfist.engine.PlayerActivity.currentActivity";
    const auto show = host.CallsOf("showVibrator");
    ASSERT_EQ(show.size(), 1u);
    EXPECT_EQ(show[0].target, activity);
    EXPECT_EQ(show[0].args, (Args{std::vector<std::int64_t>{0, 50, 25, 50}}));
    // The call must ask for a boolean result, since the kind of answer is recorded along with the
    // arguments.
    EXPECT_EQ(show[0].answer, engine::native::Kind::Bool);

    const auto noDelay = host.CallsOf("showVibratorNoDelay");
    ASSERT_EQ(noDelay.size(), 1u);
    EXPECT_EQ(noDelay[0].target, activity);
    EXPECT_EQ(noDelay[0].args, (Args{std::int64_t{80}}));

    const auto cancel = host.CallsOf("cancelVibrator");
    ASSERT_EQ(cancel.size(), 1u);
    EXPECT_EQ(cancel[0].target, activity);
    EXPECT_TRUE(cancel[0].args.empty());

    EXPECT_EQ(host.liveObjectCount(), 0u) << "the activity is looked up afresh each time and let go";
    EXPECT_EQ(log.count(), 0u) << ::testing::PrintToString(log.Texts(Level::Error));
}

// Without a headless engine there is no game time to measure the interval with. The switch is
// turned on so that the pulse gets as far as the clock, and a host is present so that an empty
// call list shows the pulse was dropped before reaching the device.
TEST(VibrateUtilWithoutWorld, APulseIsSkippedWithAnError) {
    const bool saved = GameGlobalData::IsShake;
    GameGlobalData::IsShake = true;
    DesktopNativeHost host;
    LogCapture log;
    VibrateUtil::Light();
    GameGlobalData::IsShake = saved;
    EXPECT_TRUE(host.calls().empty());
    EXPECT_TRUE(log.Has(Level::Error, "game time")) << ::testing::PrintToString(log.Texts(Level::Error));
}

}  // namespace
}  // namespace flankfist
