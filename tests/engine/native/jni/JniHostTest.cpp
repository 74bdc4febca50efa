/*
 * Runs Java methods in a real VM through the native call functions and checks the answers, object
 * handles, errors and messages that come back. The fixture gets the VM, builds a host on it and
 * empties the Java activity's call log. The test bodies then use native::Call and
 * native::GetStatic, which take no host and so need one created before them. What reached the
 * activity is checked through its log; messages from a Java thread travel the other way and wait
 * in the dispatcher until a test drains it.
 */
#include "engine/native/jni/JniHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/dispatch/Dispatcher.h"
#include "engine/native/Messages.h"
#include "engine/native/jni/JavaVm.h"

namespace {

namespace native = engine::native;
namespace jni = engine::native::jni;
using native::Answer;
using native::Args;
using native::Kind;
using native::Target;

// Class names are written with dots, the form the error texts repeat; a nested class is joined
// with a dollar sign, as in PlayerActivity$Effect.
constexpr const char* PROBE = "org.flankfist.test.Probe";
constexpr const char* ACTIVITY = "org.flankfist.engine.PlayerActivity";

// The process's one VM is started by the first test that runs and shared by the rest; each test
// has a host of its own (the host is cheap; the VM is not, and cannot be made twice).
class JniHostTest : public ::testing::Test {
protected:
    // The order matters: the host is built on the started VM, and the closing call needs the host.
    // The assertions are fatal, and GoogleTest skips the test body after a fatal failure in SetUp,
    // so no test runs without a host.
    void SetUp() override {
        const jni::StartedVm started = jni::StartJavaVm(FLANKFIST_JNI_CLASSPATH);
        ASSERT_TRUE(started.ok()) << started.error;
        std::string error;
        host = jni::JniHost::Create(started.vm, error);
        ASSERT_TRUE(host) << error;
        // The log lives on the Java side and outlives a host, so whatever an earlier test left is
        // thrown away here. Tests that compare the whole log depend on it.
        native::Call(Target::Class(ACTIVITY), "takeCalls", {}, Kind::String);
    }

    // A failed call is recorded as a test failure and answers empty text, so the answer is
    // dereferenced only when it is ok.
    std::string TakeActivityCalls() {
        const Answer calls = native::Call(Target::Class(ACTIVITY), "takeCalls", {}, Kind::String);
        EXPECT_TRUE(calls.ok()) << calls.error;
        return calls.ok() ? *calls.Get<std::string>() : std::string();
    }

    // The handle counts among the host's live objects until it is released; the count of three in
    // the release test includes it.
    native::ObjectHandle Activity() {
        const Answer activity = native::GetStatic(ACTIVITY, "currentActivity", Kind::Object);
        EXPECT_TRUE(activity.ok()) << activity.error;
        return activity.ok() ? *activity.Get<native::ObjectHandle>() : native::ObjectHandle{};
    }

    // Declared before the host, so it is built first and destroyed last: members are destroyed in
    // reverse order.
    engine::Dispatcher dispatcher;
    std::unique_ptr<jni::JniHost> host;
};

TEST_F(JniHostTest, ValuesOfEveryKindCrossAndComeBack) {
    // The argument types and the answer kind together select the Java method, so a row states
    // both.
    struct Case {
        const char* method;
        Args args;
        Kind answer;
        native::Value expected;
    };
    // The first text needs its length spelled out because it holds a NUL: 6 bytes for "héllo", 1
    // space, 4 for the emoji, 2 for the comma and space, 1 NUL and 3 letters make 17. The long
    // values exceed 32 bits on purpose: 1 << 40 is 1099511627776, and 1 + 2 + 3000000000 is
    // 3000000003, so narrowing to an int would show.
    const std::vector<Case> cases = {
        {"echo", {std::string("héllo \xF0\x9F\x8E\xAE, \0nul", 17)}, Kind::String, std::string("héllo \xF0\x9F\x8E\xAE, \0nul", 17)},
        {"echo", {std::string()}, Kind::String, std::string()},
        {"describe", {std::int32_t{-7}, std::int64_t{1} << 40, 1.5f, true}, Kind::String, std::string("-7 1099511627776 1.5 true")},
        {"sum", {std::vector<std::int64_t>{1, 2, 3'000'000'000}}, Kind::Long, std::int64_t{3'000'000'003}},
        {"twice", {std::vector<std::int32_t>{1, -2}}, Kind::IntArray, std::vector<std::int32_t>{2, -4}},
        {"reversed", {std::vector<std::string>{"gold", "level", "ü"}}, Kind::StringArray,
         std::vector<std::string>{"ü", "level", "gold"}},
    };
    for (const Case& c : cases) {
        const Answer answer = native::Call(Target::Class(PROBE), c.method, c.args, c.answer);
        ASSERT_TRUE(answer.ok()) << c.method << ": " << answer.error;
        EXPECT_EQ(answer.value, c.expected) << c.method << " answered " << native::Describe(answer.value);
    }
    const Answer counter = native::GetStatic(PROBE, "counter", Kind::Int);
    ASSERT_TRUE(counter.ok()) << counter.error;
    EXPECT_EQ(*counter.Get<std::int32_t>(), 41);
}

TEST_F(JniHostTest, TheGameAsksTheHostActivityAndTheBridgeClassAsOnThePhone) {
    const native::ObjectHandle activity = Activity();
    ASSERT_TRUE(activity.valid());
    const Answer adTest = native::Call(Target::Object(activity), "getIsAdTest", {}, Kind::Bool);
    ASSERT_TRUE(adTest.ok()) << adTest.error;
    EXPECT_TRUE(*adTest.Get<bool>());
    const Answer gaid = native::Call(Target::Object(activity), "getGoogleAdsID", {}, Kind::String);
    ASSERT_TRUE(gaid.ok()) << gaid.error;
    EXPECT_EQ(*gaid.Get<std::string>(), "38400000-8cf0-11bd-b23e-10b96e40000d");
    // A null string answers the empty text.
    const Answer version = native::Call(Target::Object(activity), "getVersion", {}, Kind::String);
    ASSERT_TRUE(version.ok()) << version.error;
    EXPECT_EQ(*version.Get<std::string>(), "");
    const Answer event = native::Call(Target::Object(activity), "fireBaseOnEvent",
                                      {std::string("LvStart"), std::vector<std::string>{"gold", "level"},
                                       std::vector<std::string>{"1K", "3"}},
                                      Kind::None);
    ASSERT_TRUE(event.ok()) << event.error;
    EXPECT_TRUE(native::Call(Target::Object(activity), "showVibrator", {std::vector<std::int64_t>{0, 20}}, Kind::Bool).ok());
    // The log keeps the calls in order, one to a line with no newline after the last, and lists
    // plain getters too.
    EXPECT_EQ(TakeActivityCalls(),
              "getIsAdTest()\ngetGoogleAdsID()\ngetVersion()\nfireBaseOnEvent(LvStart, [gold, level], [1K, 3])\n"
              "showVibrator([0, 20])");

    const Answer brand = native::Call(Target::Class("com.tessaly.orbet.CommonCoreUtil"), "GetBuildBrand", {}, Kind::String);
    ASSERT_TRUE(brand.ok()) << brand.error;
    EXPECT_EQ(*brand.Get<std::string>(), "Flankfist");
    const Answer memory = native::Call(Target::Class("com.tessaly.orbet.CommonCoreUtil"), "getMemory", {}, Kind::Float);
    ASSERT_TRUE(memory.ok()) << memory.error;
    EXPECT_FLOAT_EQ(*memory.Get<float>(), 1.5f);
    native::Release(activity);
}

TEST_F(JniHostTest, ObjectsAreHeldUntilReleasedAndPassedToMethodsTakingTheirType) {
    const native::ObjectHandle activity = Activity();
    const Answer vibrator = native::Call(Target::Object(activity), "getSystemService", {std::string("vibrator")}, Kind::Object);
    ASSERT_TRUE(vibrator.ok()) << vibrator.error;
    // The factory's declared answer is the base class; the effect itself is a subclass.
    const Answer effect = native::Call(Target::Class("org.flankfist.engine.PlayerActivity$Effect"), "createOneShot",
                                       {std::int64_t{20}, std::int32_t{255}}, Kind::Object);
    ASSERT_TRUE(effect.ok()) << effect.error;
    // The method has to be found although the effect's own class is a subclass of the type the
    // factory declares, so comparing the two types for equality would not be enough.
    const Answer played = native::Call(Target::Object(*vibrator.Get<native::ObjectHandle>()), "vibrate",
                                       {*effect.Get<native::ObjectHandle>()}, Kind::None);
    ASSERT_TRUE(played.ok()) << played.error;
    EXPECT_EQ(TakeActivityCalls(), "getSystemService(vibrator)\nvibrate(OneShot(20, 255))");

    // A null object is an invalid handle, not an error.
    const Answer none = native::Call(Target::Object(activity), "getSystemService", {std::string("radio")}, Kind::Object);
    ASSERT_TRUE(none.ok()) << none.error;
    EXPECT_FALSE(none.Get<native::ObjectHandle>()->valid());

    // Activity, vibrator and effect make three; the null answer for "radio" adds nothing.
    // Releasing the effect leaves two.
    EXPECT_EQ(host->liveObjectCount(), 3u);
    native::Release(*effect.Get<native::ObjectHandle>());
    EXPECT_EQ(host->liveObjectCount(), 2u);
    // The answer still carries the old handle value after the release, but the host no longer
    // knows it. The vibrator is still held, so the refusal concerns the argument.
    const Answer released = native::Call(Target::Object(*vibrator.Get<native::ObjectHandle>()), "vibrate",
                                         {*effect.Get<native::ObjectHandle>()}, Kind::None);
    EXPECT_NE(released.error.find("is not held by this host"), std::string::npos) << released.error;
}

TEST_F(JniHostTest, EveryFailureIsThatCallsErrorAndTheHostGoesOn) {
    struct Case {
        const char* what;
        Answer answer;
        const char* error;
    };
    // The calls run while the table is being built, one after another on the same host, and the
    // checks come afterwards. So a row also shows that the failure before it did not spoil the
    // next call.
    const native::ObjectHandle activity = Activity();
    // Lookup errors quote the JNI signature made from the call: an int argument with no answer is
    // (I)V. An object argument is named "(object)" instead. The bad text is \xC3 followed by "(",
    // where UTF-8 needs a continuation byte after \xC3.
    const std::vector<Case> cases = {
        {"a throwing method", native::Call(Target::Class(PROBE), "fail", {std::string("the reason")}, Kind::Int),
         "fail threw java.lang.IllegalStateException: the reason"},
        {"an exception without text", native::Call(Target::Class(PROBE), "failBadly", {}, Kind::None),
         "failBadly threw a Java exception whose text could not be read"},
        {"a missing method", native::Call(Target::Class(PROBE), "nope", {std::int32_t{1}}, Kind::None),
         "no static method nope (I)V on org.flankfist.test.Probe"},
        {"a method with other parameters", native::Call(Target::Class(PROBE), "echo", {std::int32_t{1}}, Kind::String),
         "no static method echo (I)Ljava/lang/String; on org.flankfist.test.Probe"},
        {"an instance method called as static", native::Call(Target::Class(ACTIVITY), "getIsAdTest", {}, Kind::Bool),
         "no static method getIsAdTest ()Z"},
        {"no method taking the object", native::Call(Target::Class(PROBE), "echo", {activity}, Kind::String),
         "no static method echo taking (object) and answering string on org.flankfist.test.Probe"},
        {"a missing class", native::Call(Target::Class("org.flankfist.Missing"), "run", {}, Kind::None),
         "no class org.flankfist.Missing (java.lang.ClassNotFoundException: org.flankfist.Missing)"},
        {"a missing field", native::GetStatic(PROBE, "nothing", Kind::Int), "no public static field nothing of"},
        {"a field of another type", native::GetStatic(PROBE, "counter", Kind::String),
         "static field counter of org.flankfist.test.Probe is a int, not a string"},
        {"text that is not UTF-8", native::Call(Target::Class(PROBE), "echo", {std::string("\xC3(")}, Kind::String),
         "argument 1 (string) is not UTF-8 text"},
        {"an object never answered", native::Call(Target::Object(native::ObjectHandle{99}), "run", {}, Kind::None),
         "object#99 is not held by this host"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.answer.ok()) << c.what;
        EXPECT_NE(c.answer.error.find(c.error), std::string::npos) << c.what << ": " << c.answer.error;
    }
    // JNI allows few calls while an exception is pending, so an ordinary call succeeding here
    // shows that none was left behind.
    const Answer after = native::Call(Target::Class(PROBE), "echo", {std::string("still here")}, Kind::String);
    ASSERT_TRUE(after.ok()) << after.error;
    EXPECT_EQ(*after.Get<std::string>(), "still here");
}

TEST_F(JniHostTest, ACallFromAnotherThreadIsRefused) {
    Answer fromThread;
    // The result is read after join(), so the two threads need no lock for it. The call on this
    // thread afterwards shows that the refusal did not harm the host.
    std::thread other([&] { fromThread = host->Call(Target::Class(PROBE), "echo", {std::string("x")}, Kind::String); });
    other.join();
    EXPECT_NE(fromThread.error.find("another thread than the game's main thread"), std::string::npos) << fromThread.error;
    EXPECT_TRUE(native::Call(Target::Class(PROBE), "echo", {std::string("x")}, Kind::String).ok());
}

TEST_F(JniHostTest, MessagesFromAJavaThreadArriveOnTheMainThread) {
    std::vector<std::string> received;
    std::vector<std::thread::id> threads;
    // The receiver refers to both local vectors, so it must not outlive this test; the token is
    // what removes it.
    const int token = native::AddReceiver("CallbackHandler", [&](const std::string& message, const std::string& argument) {
        received.push_back(message + ": " + argument);
        threads.push_back(std::this_thread::get_id());
    });
    const Answer shared = native::Call(Target::Class("com.tessaly.orbet.CommonCoreUtil"), "startShareFB",
                                       {std::string("Tap to play!!"), std::string("https://example.org/p")}, Kind::None);
    ASSERT_TRUE(shared.ok()) << shared.error;
    // The Java call has returned, yet nothing has been delivered: the message is queued and the
    // receiver runs inside Drain, on the thread that calls it.
    EXPECT_TRUE(received.empty());
    dispatcher.Drain();
    EXPECT_EQ(received, std::vector<std::string>{"ShareSuc: Tap to play!! https://example.org/p"});
    ASSERT_EQ(threads.size(), 1u);
    EXPECT_EQ(threads[0], std::this_thread::get_id());
    native::RemoveReceiver(token);
}

TEST_F(JniHostTest, TheProcessKeepsItsOneVm) {
    // SetUp has already started the VM with this class path, so asking again with the same one
    // succeeds. A different path is refused, since the running VM cannot take it on.
    const jni::StartedVm again = jni::StartJavaVm(FLANKFIST_JNI_CLASSPATH);
    ASSERT_TRUE(again.ok()) << again.error;
    const jni::StartedVm other = jni::StartJavaVm("/elsewhere.jar");
    EXPECT_FALSE(other.ok());
    EXPECT_NE(other.error.find("already runs in this process"), std::string::npos) << other.error;
}

}  // namespace
