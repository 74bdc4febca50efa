/*
 * Drives the desktop host through the free functions Call and GetStatic, which reach the fixture's
 * host because constructing a host makes it the current one. Tests prepare answers with Set, Unset
 * or SetApiLevel, then check the returned Answer and the host's own books: object labels, the
 * number of live objects and the recorded calls. Reading the activity through Activity() adds a
 * live object and a record of its own, so the expected counts include it.
 */
#include "engine/native/desktop/DesktopNativeHost.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/native/Device.h"
#include "tests/support/LogCapture.h"

namespace engine::native {
namespace {

using testsupport::LogCapture;

// GoogleTest builds a new fixture for each test, so settings, objects and recorded calls start
// afresh.
class DesktopNativeHostTest : public ::testing::Test {
protected:
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. A failed read
    // therefore returns the default, invalid handle instead of dereferencing a null pointer.
    ObjectHandle Activity() {
        const Answer answer = GetStatic(PLAYER_CLASS, CURRENT_ACTIVITY_FIELD, Kind::Object);
        EXPECT_TRUE(answer.ok()) << answer.error;
        return answer.ok() ? *answer.Get<ObjectHandle>() : ObjectHandle{};
    }

    DesktopNativeHost host;
};

TEST_F(DesktopNativeHostTest, TheApiLevelDefaultsToARecentPhoneAndCanBeSet) {
    Answer level = GetStatic(BUILD_VERSION_CLASS, SDK_INT_FIELD, Kind::Int);
    ASSERT_TRUE(level.ok()) << level.error;
    EXPECT_EQ(*level.Get<std::int32_t>(), DesktopNativeHost::DEFAULT_API_LEVEL);

    host.SetApiLevel(25);
    level = GetStatic(BUILD_VERSION_CLASS, SDK_INT_FIELD, Kind::Int);
    ASSERT_TRUE(level.ok());
    EXPECT_EQ(*level.Get<std::int32_t>(), 25);
}

// A class target is looked up as "class.member" first and then by member name alone, so
// CommonCoreUtil answers "2.0" while other.Class falls back to "1.0". The object target here gets
// the plain setting.
TEST_F(DesktopNativeHostTest, AQualifiedSettingWinsOverTheMemberNameAloneForClassMembers) {
    host.Set("getVersion", std::string("1.0"));
    host.Set("com.tessaly.orbet.CommonCoreUtil.getVersion", std::string("2.0"));

    const Answer onClass = Call(Target::Class("com.tessaly.orbet.CommonCoreUtil"), "getVersion", {}, Kind::String);
    ASSERT_TRUE(onClass.ok());
    EXPECT_EQ(*onClass.Get<std::string>(), "2.0");

    const Answer onOtherClass = Call(Target::Class("other.Class"), "getVersion", {}, Kind::String);
    ASSERT_TRUE(onOtherClass.ok());
    EXPECT_EQ(*onOtherClass.Get<std::string>(), "1.0");

    const Answer onObject = Call(Target::Object(Activity()), "getVersion", {}, Kind::String);
    ASSERT_TRUE(onObject.ok());
    EXPECT_EQ(*onObject.Get<std::string>(), "1.0");

    host.Unset("getVersion");
    // With the plain name gone, the object call finds no setting and gets the zero of the asked
    // kind, still as a successful answer.
    const Answer unset = Call(Target::Object(Activity()), "getVersion", {}, Kind::String);
    ASSERT_TRUE(unset.ok());
    EXPECT_EQ(*unset.Get<std::string>(), "");
}

TEST_F(DesktopNativeHostTest, UnsetQuestionsAnswerTheZeroOfTheAskedKind) {
    const ObjectHandle activity = Activity();
    for (Kind kind : {Kind::None, Kind::Int, Kind::Long, Kind::Float, Kind::Bool, Kind::String, Kind::LongArray,
                      Kind::IntArray}) {
        const Answer answer = Call(Target::Object(activity), "getIsAdTest", {}, kind);
        ASSERT_TRUE(answer.ok()) << KindName(kind) << ": " << answer.error;
        EXPECT_EQ(answer.value, ZeroOf(kind)) << KindName(kind);
    }
}

TEST_F(DesktopNativeHostTest, ASettingOfAnotherKindAnswersAnErrorNamingBoth) {
    host.Set("getIsAdTest", std::string("yes"));
    const Answer answer = Call(Target::Object(Activity()), "getIsAdTest", {}, Kind::Bool);
    EXPECT_FALSE(answer.ok());
    // The stored text is not parsed into a bool. Only part of the error is compared, as the free
    // Call puts the name of what was called in front of a host's error.
    EXPECT_NE(answer.error.find("\"getIsAdTest\" is string but bool was asked"), std::string::npos) << answer.error;
}

// A label is the target's label, a dot, the member and, for calls, the arguments in their
// described form. Labels nest: the vibrator's begins with the whole label of the activity it was
// asked from.
TEST_F(DesktopNativeHostTest, ObjectsAreStandInsLabelledByWhereTheyCameFrom) {
    const ObjectHandle activity = Activity();
    EXPECT_EQ(host.LabelOf(activity), "org.flankfist.engine.PlayerActivity.currentActivity");

    // The explicit widths choose the argument's kind, which is why the label shows 20L for the
    // 64-bit value and plain 255 for the 32-bit one.
    const Answer effect = Call(Target::Class("android.os.VibrationEffect"), "createOneShot",
                               {std::int64_t{20}, std::int32_t{255}}, Kind::Object);
    ASSERT_TRUE(effect.ok());
    EXPECT_EQ(host.LabelOf(*effect.Get<ObjectHandle>()), "android.os.VibrationEffect.createOneShot(20L, 255)");

    const Answer vibrator =
        Call(Target::Object(activity), "getSystemService", {std::string("vibrator")}, Kind::Object);
    ASSERT_TRUE(vibrator.ok());
    EXPECT_EQ(host.LabelOf(*vibrator.Get<ObjectHandle>()),
              "org.flankfist.engine.PlayerActivity.currentActivity.getSystemService(\"vibrator\")");
    EXPECT_NE(*vibrator.Get<ObjectHandle>(), activity);
    // The three are the activity, the effect and the vibrator.
    EXPECT_EQ(host.liveObjectCount(), 3u);
}

TEST_F(DesktopNativeHostTest, AReleasedOrUnknownObjectCannotBeCalledOrPassed) {
    const ObjectHandle activity = Activity();
    const ObjectHandle effect = *Call(Target::Class("android.os.VibrationEffect"), "createOneShot",
                                      {std::int64_t{20}, std::int32_t{255}}, Kind::Object)
                                     .Get<ObjectHandle>();
    // Releasing forgets the label and takes the live count from two to one, but the handle's id
    // stays readable and is used in the error text below.
    host.Release(effect);
    EXPECT_EQ(host.LabelOf(effect), "");
    EXPECT_EQ(host.liveObjectCount(), 1u);

    // The released handle is refused even though the target is valid. Arguments are numbered from
    // 1 in the error.
    const Answer passed = Call(Target::Object(activity), "vibrate", {effect}, Kind::None);
    EXPECT_FALSE(passed.ok());
    EXPECT_NE(passed.error.find("argument 1 is object#" + std::to_string(effect.id)), std::string::npos)
        << passed.error;

    const Answer called = Call(Target::Object(effect), "cancel", {}, Kind::None);
    EXPECT_FALSE(called.ok());
    EXPECT_NE(called.error.find("not held by this host"), std::string::npos) << called.error;

    LogCapture log;
    // A second release only warns and must not lower the count again.
    host.Release(effect);
    EXPECT_TRUE(log.Has(log::Level::Warning, "does not hold"));
    EXPECT_EQ(host.liveObjectCount(), 1u);
}

TEST_F(DesktopNativeHostTest, RecordsEveryCallWithItsTargetArgumentsAndAskedKind) {
    const ObjectHandle activity = Activity();
    const std::vector<std::int64_t> pattern = {0, 20, 20, 300};
    Call(Target::Object(activity), "showVibrator", {pattern}, Kind::Bool);
    Call(Target::Object(ObjectHandle{999}), "showVibrator", {}, Kind::Bool);  // refused, still recorded

    // Three records: the field read made by Activity(), the accepted call and the refused one.
    ASSERT_EQ(host.calls().size(), 3u);
    EXPECT_TRUE(host.calls()[0].field);
    EXPECT_EQ(host.calls()[0].member, CURRENT_ACTIVITY_FIELD);

    const auto shows = host.CallsOf("showVibrator");
    ASSERT_EQ(shows.size(), 2u);
    EXPECT_EQ(shows[0].object, activity);
    EXPECT_EQ(shows[0].target, "org.flankfist.engine.PlayerActivity.currentActivity");
    ASSERT_EQ(shows[0].args.size(), 1u);
    EXPECT_EQ(shows[0].args[0], Value(pattern));
    EXPECT_EQ(shows[0].answer, Kind::Bool);
    // Handle 999 was never given out by this host, so there is no label to record for it.
    EXPECT_EQ(shows[1].target, "");
    EXPECT_TRUE(host.CallsOf(CURRENT_ACTIVITY_FIELD).empty()) << "field reads are not calls";

    host.ClearCalls();
    EXPECT_TRUE(host.calls().empty());
}

// Each call passes its own index, so the arguments show which records survive. Ten more calls than
// the limit push out indexes 0 to 9, leaving 10 at the front and MAX_RECORDED_CALLS + 9 at the
// back.
TEST_F(DesktopNativeHostTest, KeepsOnlyTheLatestCalls) {
    for (std::size_t i = 0; i < DesktopNativeHost::MAX_RECORDED_CALLS + 10; ++i) {
        Call(Target::Class("c"), "m", {static_cast<std::int32_t>(i)}, Kind::None);
    }
    ASSERT_EQ(host.calls().size(), DesktopNativeHost::MAX_RECORDED_CALLS);
    EXPECT_EQ(host.calls().front().args[0], Value(std::int32_t{10}));
    EXPECT_EQ(host.calls().back().args[0], Value(static_cast<std::int32_t>(DesktopNativeHost::MAX_RECORDED_CALLS + 9)));
}

}  // namespace
}  // namespace engine::native
