/*
 * Checks the layer between callers and a host: which host is current, and what Call, GetStatic and
 * Release do with its answers or when there is none. Creating a host installs it and destroying it
 * brings back the previous one, so hosts must be nested like scopes, and the tests that expect no
 * host depend on earlier ones having destroyed theirs. FixedAnswerHost supplies answers that do
 * not fit the question, while DesktopNativeHost serves where a working host is enough. The last
 * test needs no host and covers the kinds and text forms of values.
 */
#include "engine/native/INativeHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/native/Device.h"
#include "engine/native/desktop/DesktopNativeHost.h"
#include "tests/support/LogCapture.h"

namespace engine::native {
namespace {

using testsupport::LogCapture;

// Answers every call with a fixed value, whatever kind was asked: a host with a wrong signature.
class FixedAnswerHost final : public INativeHost {
public:
    explicit FixedAnswerHost(Answer answer) : _answer(std::move(answer)) {}
    // The asked kind is ignored here, so a mismatch reported in the tests below was found by the
    // free Call function and not by the host.
    Answer Call(const Target&, std::string_view, const Args&, Kind) override { return _answer; }
    Answer GetStatic(std::string_view, std::string_view, Kind) override { return _answer; }
    // Keeps the handles in order of arrival, so a test can see which releases got through to the
    // host.
    void Release(ObjectHandle object) override { released.push_back(object); }
    std::vector<ObjectHandle> released;

private:
    Answer _answer;
};

TEST(NativeHost, ConstructionInstallsAndDestructionRestoresThePreviousHost) {
    EXPECT_FALSE(INativeHost::HasCurrent());
    // Id 0 means that no host is installed.
    EXPECT_EQ(CurrentHostId(), 0u);
    {
        DesktopNativeHost outer;
        EXPECT_EQ(&INativeHost::Current(), &outer);
        {
            DesktopNativeHost inner;
            EXPECT_EQ(&INativeHost::Current(), &inner);
            EXPECT_NE(inner.instanceId(), outer.instanceId());
            EXPECT_EQ(CurrentHostId(), inner.instanceId());
        }
        // Leaving the inner scope must bring back the outer host, not leave the current host
        // empty.
        EXPECT_EQ(&INativeHost::Current(), &outer);
    }
    EXPECT_FALSE(INativeHost::HasCurrent());
}

// Something that remembers an id can therefore tell that its host has been replaced, which a
// comparison of addresses could miss.
TEST(NativeHost, InstanceIdsAreNotReusedByALaterHost) {
    std::uint64_t first = 0;
    {
        DesktopNativeHost host;
        first = host.instanceId();
    }
    DesktopNativeHost next;  // may well sit at the same address
    EXPECT_NE(next.instanceId(), first);
}

TEST(NativeHost, WithoutAHostEveryCallAnswersAnErrorNamingIt) {
    const Answer call = Call(Target::Class("android.os.VibrationEffect"), "createOneShot", {std::int64_t{20}, 255},
                             Kind::Object);
    EXPECT_FALSE(call.ok());
    EXPECT_NE(call.error.find("android.os.VibrationEffect.createOneShot"), std::string::npos) << call.error;
    EXPECT_NE(call.error.find("no native host"), std::string::npos) << call.error;
    // A failed answer holds no value to read, so Get returns nullptr even for the kind that was
    // asked.
    EXPECT_EQ(call.Get<ObjectHandle>(), nullptr);

    const Answer field = GetStatic(PLAYER_CLASS, CURRENT_ACTIVITY_FIELD, Kind::Object);
    EXPECT_FALSE(field.ok());
    Release(ObjectHandle{7});  // nothing to release on; must not crash
}

// The text "true" is not turned into a bool: the caller gets an error naming the member and both
// kinds. Asking the same host for a string then succeeds, so only the mismatch was at fault.
TEST(NativeHost, AnAnswerOfAnotherKindThanAskedBecomesAnError) {
    FixedAnswerHost host(Answer::Of(std::string("true")));
    const Answer answer = Call(Target::Class("Bridge"), "getIsAdTest", {}, Kind::Bool);
    EXPECT_FALSE(answer.ok());
    EXPECT_EQ(answer.Get<bool>(), nullptr);
    EXPECT_NE(answer.error.find("Bridge.getIsAdTest"), std::string::npos) << answer.error;
    EXPECT_NE(answer.error.find("string"), std::string::npos) << answer.error;
    EXPECT_NE(answer.error.find("bool"), std::string::npos) << answer.error;

    const Answer asString = Call(Target::Class("Bridge"), "getIsAdTest", {}, Kind::String);
    ASSERT_TRUE(asString.ok()) << asString.error;
    EXPECT_EQ(*asString.Get<std::string>(), "true");
}

TEST(NativeHost, AHostErrorIsPrefixedWithWhatWasCalled) {
    FixedAnswerHost host(Answer::Failed("NoSuchMethodError"));
    const Answer answer = Call(Target::Object(ObjectHandle{4}), "vibrate", {std::int64_t{20}}, Kind::None);
    // An object target is named by its described handle, where a class target would show its class
    // name.
    EXPECT_EQ(answer.error, "object#4.vibrate: NoSuchMethodError");
}

// The default handle is filtered out before the host sees it, so only id 3 arrives.
TEST(NativeHost, ReleaseSkipsTheInvalidHandle) {
    FixedAnswerHost host(Answer::Of(std::monostate{}));
    Release(ObjectHandle{});
    Release(ObjectHandle{3});
    ASSERT_EQ(host.released.size(), 1u);
    EXPECT_EQ(host.released[0].id, 3u);
}

TEST(NativeHost, DeviceVibrationCallsThePlayersVibrateAndLogsARefusal) {
    {
        DesktopNativeHost host;
        // Nothing is set for "vibrate", and an unset member still answers successfully, so this
        // counts as a vibration.
        EXPECT_TRUE(VibrateDevice());
        ASSERT_EQ(host.CallsOf("vibrate").size(), 1u);
        EXPECT_EQ(host.CallsOf("vibrate")[0].target, PLAYER_CLASS);
        EXPECT_TRUE(host.CallsOf("vibrate")[0].args.empty());
    }
    // The host is gone by now, so the capture holds only what the refused attempt logs.
    LogCapture log;
    EXPECT_FALSE(VibrateDevice());
    EXPECT_TRUE(log.Has(log::Level::Error, "no native host")) << ::testing::PrintToString(log.Texts(log::Level::Error));
}

struct DescribeCase {
    Value value;
    Kind kind;
    std::string text;
};

TEST(NativeValue, KindAndDescriptionFollowTheHostType) {
    const std::vector<DescribeCase> cases = {
        {std::monostate{}, Kind::None, "none"},
        {std::int32_t{255}, Kind::Int, "255"},
        {std::int64_t{20}, Kind::Long, "20L"},
        {true, Kind::Bool, "true"},
        {std::string("vibrator"), Kind::String, "\"vibrator\""},
        {std::vector<std::int64_t>{0, 20}, Kind::LongArray, "[0L, 20L]"},
        {std::vector<std::int32_t>{0, 255}, Kind::IntArray, "[0, 255]"},
        {ObjectHandle{3}, Kind::Object, "object#3"},
    };
    // Each row is checked three ways: value to kind, value to text, and kind to its zero and back.
    // The L suffix keeps 64-bit numbers apart from 32-bit ones in the text.
    for (const DescribeCase& c : cases) {
        EXPECT_EQ(KindOf(c.value), c.kind) << c.text;
        EXPECT_EQ(Describe(c.value), c.text);
        EXPECT_EQ(KindOf(ZeroOf(c.kind)), c.kind) << c.text;
    }
    EXPECT_EQ(KindOf(0.5f), Kind::Float);
}

}  // namespace
}  // namespace engine::native
