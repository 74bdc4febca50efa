/*
 * Sends pulses through VibrateAndroid into a DesktopNativeHost, which records the calls made to
 * it, and compares the recorded targets and arguments with expected texts. The host built last
 * receives the calls, so a test picks another API level by declaring a second host and setting the
 * level before the first pulse. Haptic pulses are also checked in the trace, which a shared memory
 * sink collects, and failures are checked in the captured log. The closing test listens on the
 * rumble callback instead, where the same pulses arrive as durations and strengths.
 */
#include "game/feedback/VibrateAndroid.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Rumble.h"
#include "engine/native/Device.h"
#include "engine/native/desktop/DesktopNativeHost.h"
#include "engine/trace/Trace.h"
#include "tests/support/LogCapture.h"

namespace flankfist {
namespace {

using engine::log::Level;
using engine::native::Args;
using engine::native::DesktopNativeHost;
using engine::native::ObjectHandle;
using engine::native::Value;
using testsupport::LogCapture;
using Pattern = std::vector<std::int64_t>;
using Amplitudes = std::vector<std::int32_t>;

// The host names an object by the chain of reads and calls that produced it. Matching this text
// shows that a call reached the vibrator fetched from the current activity, not some other object.
const std::string VIBRATOR_LABEL = "org.flankfist.engine.PlayerActivity.currentActivity.getSystemService(\"vibrator\")";
// Lets a test replace the host's answer for the API level with a value of the wrong kind, which
// SetApiLevel cannot do.
const std::string SDK_INT_KEY = "android.os.Build$VERSION.SDK_INT";

std::string ArgsText(const Args& args) {
    std::string text;
    for (const Value& arg : args) {
        // The separator depends on what is already in the text, so the first argument gets none: a
        // pattern and a repeat index become "[0L, 20L, 20L, 300L], -1".
        text += (text.empty() ? "" : ", ") + engine::native::Describe(arg);
    }
    return text;
}

// What the vibrator was asked, one text per "vibrate" call: its plain arguments, or the effect it
// was given as the call that built it ("createOneShot(20L, 255)").
std::vector<std::string> VibratorCalls(const DesktopNativeHost& host) {
    std::vector<std::string> texts;
    for (const auto& call : host.CallsOf("vibrate")) {
        // A fatal ASSERT needs a function returning void, so a wrong target is reported here
        // without stopping and the text is still collected.
        EXPECT_EQ(call.target, VIBRATOR_LABEL);
        // Both forms can carry a single argument, so its kind decides: an object handle is an
        // effect, while a number leaves the pointer null and is told as plain "vibrate(20L)".
        const ObjectHandle* effect = call.args.size() == 1 ? std::get_if<ObjectHandle>(&call.args[0]) : nullptr;
        if (effect) {
            const std::string label = host.LabelOf(*effect);
            const std::string prefix = "android.os.VibrationEffect.";
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test. A label built any other way is kept whole behind "unknown effect", so a
            // failed comparison shows what was really passed.
            texts.push_back(label.rfind(prefix, 0) == 0 ? label.substr(prefix.size()) : "unknown effect " + label);
        } else {
            texts.push_back("vibrate(" + ArgsText(call.args) + ")");
        }
    }
    return texts;
}

// The host is a member and so exists before the test body runs. The trace sink is global, which is
// why it is installed before each test and detached after it: otherwise a later test would write
// into this one's lines.
class VibrateAndroidTest : public ::testing::Test {
protected:
    void SetUp() override { engine::trace::SetSink(_trace); }
    void TearDown() override { engine::trace::SetSink(nullptr); }

    // The `vibrate` lines traced so far, as {type, ms}.
    std::vector<engine::trace::Fields> Pulses() const {
        std::vector<engine::trace::Fields> pulses;
        for (const auto& line : _trace->lines) {
            if (line["ev"] == "vibrate") {
                // Works on a copy, so the stored line keeps its fields for later reads. With time,
                // frame and event name removed, what remains can be compared without knowing when
                // the pulse was sent.
                engine::trace::Fields pulse = line;
                pulse.erase("t");
                pulse.erase("f");
                pulse.erase("ev");
                pulses.push_back(pulse);
            }
        }
        return pulses;
    }

    DesktopNativeHost host;
    LogCapture log;

private:
    // The fixture holds its own reference, so the collected lines can be read while the trace
    // writes to the same sink.
    std::shared_ptr<engine::trace::MemorySink> _trace = std::make_shared<engine::trace::MemorySink>();
};

// One haptic type with the call expected on each side of the amplitude level. For a pattern, ms
// adds up pauses as well as pulses: Success is 0 + 20 + 20 + 300 = 340.
struct HapticCase {
    VibrateTypes type;
    const char* name;
    std::int64_t ms;          // traced: the pulse, or the pattern's whole length
    std::string withEffect;   // API level 26 and up
    std::string plain;        // below 26
};

// Patterns alternate off and on, starting with an off time of 0 ms so that the vibration begins at
// once. Amplitudes pair with them by index, 0 for off and 255 for on, so both lists must keep the
// same length. The closing -1 is the repeat index and means the pattern plays once.
const std::vector<HapticCase>& HapticCases() {
    static const std::vector<HapticCase> cases = {
        {VibrateTypes::Selection, "Selection", 20, "createOneShot(20L, 255)", "vibrate(20L)"},
        {VibrateTypes::LightImpact, "LightImpact", 20, "createOneShot(20L, 255)", "vibrate(20L)"},
        {VibrateTypes::LightMoveImpact, "LightMoveImpact", 20, "createOneShot(20L, 255)", "vibrate(20L)"},
        {VibrateTypes::MediumImpact, "MediumImpact", 40, "createOneShot(40L, 255)", "vibrate(40L)"},
        {VibrateTypes::HeavyImpact, "HeavyImpact", 300, "createOneShot(300L, 255)", "vibrate(300L)"},
        {VibrateTypes::Success, "Success", 340, "createWaveform([0L, 20L, 20L, 300L], [0, 255, 0, 255], -1)",
         "vibrate([0L, 20L, 20L, 300L], -1)"},
        {VibrateTypes::Warning, "Warning", 360, "createWaveform([0L, 300L, 20L, 40L], [0, 255, 0, 255], -1)",
         "vibrate([0L, 300L, 20L, 40L], -1)"},
        {VibrateTypes::Failure, "Failure", 460,
         "createWaveform([0L, 40L, 20L, 40L, 20L, 300L, 20L, 20L], [0, 255, 0, 255, 0, 255, 0, 255], -1)",
         "vibrate([0L, 40L, 20L, 40L, 20L, 300L, 20L, 20L], -1)"},
    };
    return cases;
}

TEST_F(VibrateAndroidTest, EachTypeReachesTheVibratorOnBothSidesOfTheAmplitudeLevel) {
    for (const HapticCase& c : HapticCases()) {
        // 25 is the last level without amplitudes and 26 the first with them, so an off-by-one in
        // the level comparison fails on one of the two.
        for (int level : {25, 26}) {
            SCOPED_TRACE(std::string(c.name) + " at API level " + std::to_string(level));
            DesktopNativeHost device;  // fresh: its API level is read anew
            device.SetApiLevel(level);
            // The trace is shared by the whole loop while the host is new each time, so the trace
            // is checked for growth by one and the host for a total of one.
            const std::size_t tracedBefore = Pulses().size();

            VibrateAndroid::Haptic(c.type);

            const auto vibrates = device.CallsOf("vibrate");
            // Stops the test before the indexing below could read an empty list.
            ASSERT_EQ(vibrates.size(), 1u);
            EXPECT_EQ(vibrates[0].target, VIBRATOR_LABEL);
            if (level >= VibrateAndroid::AMPLITUDE_API_LEVEL) {
                ASSERT_EQ(vibrates[0].args.size(), 1u);
                const ObjectHandle* effect = std::get_if<ObjectHandle>(&vibrates[0].args[0]);
                ASSERT_NE(effect, nullptr);
                EXPECT_EQ(device.LabelOf(*effect), "android.os.VibrationEffect." + c.withEffect);
            } else {
                EXPECT_EQ("vibrate(" + ArgsText(vibrates[0].args) + ")", c.plain);
                // It is not enough that the plain form was sent: below the level no effect may be
                // built either, not even one that goes unused.
                EXPECT_TRUE(device.CallsOf("createOneShot").empty());
                EXPECT_TRUE(device.CallsOf("createWaveform").empty());
            }
            const auto pulses = Pulses();
            ASSERT_EQ(pulses.size(), tracedBefore + 1);
            EXPECT_EQ(pulses.back(), (engine::trace::Fields{{"type", c.name}, {"ms", c.ms}}));
        }
    }
    EXPECT_TRUE(log.Texts(Level::Error).empty()) << ::testing::PrintToString(log.Texts(Level::Error));
}

TEST_F(VibrateAndroidTest, ATypeOutsideTheTableAsksNothingOfTheDevice) {
    for (int value : {-1, 8, 100}) {
        VibrateAndroid::Haptic(static_cast<VibrateTypes>(value));
    }
    // No call at all was recorded, not even the lookup of the activity or the API level, so the
    // value is rejected before the device is touched. Each of the three values leaves its own
    // warning.
    EXPECT_TRUE(host.calls().empty());
    EXPECT_TRUE(Pulses().empty());
    EXPECT_EQ(log.Texts(Level::Warning).size(), 3u);
}

TEST_F(VibrateAndroidTest, TheActivityVibratorAndApiLevelAreAskedOncePerHost) {
    for (int i = 0; i < 5; ++i) {
        VibrateAndroid::Haptic(VibrateTypes::LightImpact);
    }
    // Counts by member name over all recorded calls, so that property reads such as SDK_INT are
    // counted in the same way as method calls.
    auto reads = [](const DesktopNativeHost& h, std::string_view member) {
        int count = 0;
        for (const auto& call : h.calls()) {
            count += call.member == member ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(reads(host, "currentActivity"), 1);
    EXPECT_EQ(reads(host, "getSystemService"), 1);
    EXPECT_EQ(reads(host, "SDK_INT"), 1);
    EXPECT_EQ(host.CallsOf("vibrate").size(), 5u);

    // A replaced host knows nothing of the old handles: everything is asked of it again.
    DesktopNativeHost next;
    // The first host answered with a level that has effects. Choosing 25 here makes a level
    // remembered from it visible: the pulse would then carry an effect handle instead of the plain
    // 20 expected below.
    next.SetApiLevel(25);
    VibrateAndroid::Haptic(VibrateTypes::LightImpact);
    EXPECT_EQ(reads(next, "currentActivity"), 1);
    EXPECT_EQ(reads(next, "SDK_INT"), 1);
    ASSERT_EQ(next.CallsOf("vibrate").size(), 1u);
    EXPECT_EQ(next.CallsOf("vibrate")[0].args, (Args{std::int64_t{20}}));
    EXPECT_EQ(host.CallsOf("vibrate").size(), 5u);
    EXPECT_TRUE(log.Texts(Level::Error).empty()) << ::testing::PrintToString(log.Texts(Level::Error));
}

// Each pulse builds an effect; without releasing the one before, the device would hold every
// effect ever built.
TEST_F(VibrateAndroidTest, OnlyTheLastEffectBuiltIsKeptOnTheDevice) {
    // Alternates a one-shot with a waveform, so each way of building an effect must release one
    // built the other way.
    for (int i = 0; i < 50; ++i) {
        VibrateAndroid::Haptic(i % 2 == 0 ? VibrateTypes::LightImpact : VibrateTypes::Failure);
    }
    EXPECT_EQ(host.CallsOf("vibrate").size(), 50u);
    EXPECT_EQ(host.liveObjectCount(), 3u) << "activity, vibrator and the last effect";
    EXPECT_EQ(log.count(), 0u) << ::testing::PrintToString(log.Texts(Level::Warning));
}

TEST_F(VibrateAndroidTest, AnUnreadableApiLevelTakesThePlainFormAndIsAskedAgainNextTime) {
    // A text where a number is expected makes the read fail. The pulse must then fall back to the
    // form that needs no effect.
    host.Set(SDK_INT_KEY, std::string("thirty"));
    VibrateAndroid::Haptic(VibrateTypes::HeavyImpact);
    EXPECT_EQ(VibratorCalls(host), std::vector<std::string>{"vibrate(300L)"});
    EXPECT_TRUE(log.Has(Level::Error, "API level")) << ::testing::PrintToString(log.Texts(Level::Error));
    EXPECT_EQ(Pulses().size(), 1u) << "the plain pulse still went out";

    // The same host now gives a proper number. The second pulse uses an effect only if the failed
    // read was not remembered as a level.
    host.SetApiLevel(30);
    VibrateAndroid::Haptic(VibrateTypes::HeavyImpact);
    EXPECT_EQ(VibratorCalls(host), (std::vector<std::string>{"vibrate(300L)", "createOneShot(300L, 255)"}));
}

TEST_F(VibrateAndroidTest, NoVibratorSkipsThePulseAndIsAskedForAgain) {
    // Answers the lookup with a text instead of an object, so there is no vibrator to call.
    host.Set("getSystemService", std::string("no such service"));
    VibrateAndroid::Haptic(VibrateTypes::LightImpact);
    EXPECT_TRUE(host.CallsOf("vibrate").empty());
    EXPECT_TRUE(Pulses().empty()) << "a pulse that never left is not traced";
    EXPECT_TRUE(log.Has(Level::Error, "getSystemService")) << ::testing::PrintToString(log.Texts(Level::Error));

    // Removing the override brings back the host's own answer. The next pulse gets through only if
    // the failed lookup was not cached.
    host.Unset("getSystemService");
    VibrateAndroid::Haptic(VibrateTypes::LightImpact);
    EXPECT_EQ(VibratorCalls(host), std::vector<std::string>{"createOneShot(20L, 255)"});
    EXPECT_EQ(Pulses().size(), 1u);
}

// Stands outside the fixture because the fixture owns a host. It therefore installs and detaches
// the trace sink itself, with no fatal check in between that could leave the sink in place.
TEST(VibrateAndroidWithoutHost, APulseIsSkippedWithAnError) {
    auto trace = std::make_shared<engine::trace::MemorySink>();
    engine::trace::SetSink(trace);
    LogCapture log;
    VibrateAndroid::Haptic(VibrateTypes::LightImpact);
    VibrateAndroid::Vib();
    engine::trace::SetSink(nullptr);
    for (const auto& line : trace->lines) {
        EXPECT_NE(line["ev"], "vibrate");
    }
    EXPECT_TRUE(log.Has(Level::Error, "no native host")) << ::testing::PrintToString(log.Texts(Level::Error));
}

// The action is a plain function pointer, which a lambda converts to only when it captures
// nothing.
struct DirectCase {
    const char* label;
    void (*action)();
    int level;
    std::vector<std::string> vibrator;  // as VibratorCalls tells them
};

TEST_F(VibrateAndroidTest, TheDirectFormsFollowTheAmplitudeLevelToo) {
    // Static storage lets the lambdas below use both lists without capturing them.
    static const Pattern pattern = {0, 100, 50, 100};
    static const Amplitudes amplitudes = {0, 128, 0, 64};
    // Level 33 keeps the amplitudes and 25 drops them, so (15, 128) becomes "createOneShot(15L,
    // 128)" or just "vibrate(15L)". The forms with milliseconds alone or no argument stay plain
    // even at 33, while a pattern without amplitudes still becomes a waveform there.
    const std::vector<DirectCase> cases = {
        {"Vibrate is always plain", [] { VibrateAndroid::Vibrate(); }, 33, {"vibrate(40L)"}},
        {"plain ms", [] { VibrateAndroid::AndroidVibrate(15); }, 33, {"vibrate(15L)"}},
        {"ms and amplitude", [] { VibrateAndroid::AndroidVibrate(15, 128); }, 33, {"createOneShot(15L, 128)"}},
        {"ms and amplitude, old device", [] { VibrateAndroid::AndroidVibrate(15, 128); }, 25, {"vibrate(15L)"}},
        {"pattern", [] { VibrateAndroid::AndroidVibrate(pattern, 1); }, 33,
         {"createWaveform([0L, 100L, 50L, 100L], 1)"}},
        {"pattern, old device", [] { VibrateAndroid::AndroidVibrate(pattern, 1); }, 25,
         {"vibrate([0L, 100L, 50L, 100L], 1)"}},
        {"pattern and amplitudes", [] { VibrateAndroid::AndroidVibrate(pattern, amplitudes, -1); }, 33,
         {"createWaveform([0L, 100L, 50L, 100L], [0, 128, 0, 64], -1)"}},
        {"pattern and amplitudes, old device", [] { VibrateAndroid::AndroidVibrate(pattern, amplitudes, -1); }, 25,
         {"vibrate([0L, 100L, 50L, 100L], -1)"}},
    };
    for (const DirectCase& c : cases) {
        SCOPED_TRACE(c.label);
        DesktopNativeHost device;
        device.SetApiLevel(c.level);
        c.action();
        EXPECT_EQ(VibratorCalls(device), c.vibrator);
    }
    EXPECT_TRUE(Pulses().empty()) << "only Haptic pulses are traced";
}

TEST_F(VibrateAndroidTest, CancelGoesToTheVibratorAndVibGoesToThePlayer) {
    VibrateAndroid::AndroidCancelVibrations();
    const auto cancels = host.CallsOf("cancel");
    ASSERT_EQ(cancels.size(), 1u);
    EXPECT_EQ(cancels[0].target, VIBRATOR_LABEL);
    EXPECT_TRUE(cancels[0].args.empty());

    VibrateAndroid::Vib();
    const auto vibrates = host.CallsOf("vibrate");
    ASSERT_EQ(vibrates.size(), 1u);
    // Vib calls the player class itself rather than the vibrator object, so VibratorCalls, which
    // expects the vibrator's label, would not fit here.
    EXPECT_EQ(vibrates[0].target, engine::native::PLAYER_CLASS);
}

}  // namespace
// On the desktop the vibrator is the gamepad: every pulse also reaches the platform's rumble with
// its durations and its amplitudes as shares of 255 (the pauses of a pattern included, its
// leading 0 ms off left out).
TEST_F(VibrateAndroidTest, EveryPulseReachesThePadRumbleWithItsDurations) {
    std::vector<engine::rumble::Segment> heard;
    // The callback refers to the local list, so it must be uninstalled before the test returns, or
    // a later pulse would write through a dangling reference.
    engine::rumble::Install([&heard](const std::vector<engine::rumble::Segment>& pulse) { heard = pulse; });
    using S = engine::rumble::Segment;
    const std::vector<std::pair<VibrateTypes, std::vector<S>>> cases = {
        {VibrateTypes::LightImpact, {{20, 1.0f}}},
        {VibrateTypes::MediumImpact, {{40, 1.0f}}},
        {VibrateTypes::HeavyImpact, {{300, 1.0f}}},
        {VibrateTypes::Success, {{20, 1.0f}, {20, 0.0f}, {300, 1.0f}}},
        {VibrateTypes::Warning, {{300, 1.0f}, {20, 0.0f}, {40, 1.0f}}},
        {VibrateTypes::Failure, {{40, 1.0f}, {20, 0.0f}, {40, 1.0f}, {20, 0.0f}, {300, 1.0f}, {20, 0.0f}, {20, 1.0f}}},
    };
    for (const auto& [type, pulse] : cases) {
        // Emptied before each pulse, so one that never arrives shows up as an empty list and not
        // as the previous result.
        heard.clear();
        VibrateAndroid::Haptic(type);
        EXPECT_EQ(heard, pulse) << static_cast<int>(type);
    }
    heard.clear();
    // The haptic types above vibrate at full strength or not at all. This call checks a value in
    // between: 51 / 255 = 0.2.
    VibrateAndroid::AndroidVibrate(100, 51);
    EXPECT_EQ(heard, (std::vector<S>{{100, 0.2f}})) << "amplitude 51 of 255";
    engine::rumble::Install(nullptr);
}

}  // namespace flankfist
