/*
 * Checks that messages sent from another thread reach their receiver on the main thread, and that
 * a desktop host can answer a call through a handler. SendMessage does not run the receiver
 * itself; delivery waits for the next headless.Step(). AddReceiver returns a token, and the tests
 * hand it to RemoveReceiver while the locals captured by the receiver are still alive.
 */
#include "engine/native/Messages.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/native/desktop/DesktopNativeHost.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"

namespace {

namespace native = engine::native;

TEST(NativeMessages, MessagesSentFromAnyThreadArriveOnTheMainThreadInOrder) {
    testsupport::HeadlessEngine headless;
    std::vector<std::string> received;
    std::vector<std::thread::id> threads;
    // The captured vectors need no lock, because the receiver runs inside Step() on the thread
    // that also reads them.
    const int token = native::AddReceiver("Handler", [&](const std::string& message, const std::string& argument) {
        received.push_back(message + ":" + argument);
        threads.push_back(std::this_thread::get_id());
    });
    std::thread java([] {
        native::SendMessage("Handler", "first", "1");
        native::SendMessage("Handler", "second", "2");
    });
    // Joining first ensures both messages have been sent, so an empty list shows that they are
    // waiting and were not delivered on the sending thread.
    java.join();
    EXPECT_TRUE(received.empty());
    headless.Step();
    EXPECT_EQ(received, (std::vector<std::string>{"first:1", "second:2"}));
    EXPECT_EQ(threads[0], std::this_thread::get_id());

    native::RemoveReceiver(token);
    testsupport::LogCapture logs;
    native::SendMessage("Handler", "third", "3");
    headless.Step();
    EXPECT_EQ(received.size(), 2u);
    EXPECT_TRUE(logs.Has(engine::log::Level::Warning, "no receiver holds"));
}

// No HeadlessEngine is created here, and SendMessage must not fall back to calling the receiver
// directly.
TEST(NativeMessages, WithNoMainLoopAMessageIsDropped) {
    std::vector<std::string> received;
    const int token = native::AddReceiver("Handler", [&](const std::string& m, const std::string&) { received.push_back(m); });
    native::SendMessage("Handler", "lost", "");
    native::RemoveReceiver(token);
    EXPECT_TRUE(received.empty());
}

TEST(DesktopNativeHostHandlers, AHandlerAnswersFromTheArgumentsAndStringArraysCross) {
    native::DesktopNativeHost host;
    // Both at(0) and std::get throw if the argument is missing or is not a string array, so this
    // handler relies on being called with exactly that.
    host.Handle("join", [](const native::Args& args, native::Kind) {
        std::string text;
        for (const std::string& part : std::get<std::vector<std::string>>(args.at(0))) text += part;
        return native::Answer::Of(text);
    });
    const native::Answer answer =
        native::Call(native::Target::Class("C"), "join", {std::vector<std::string>{"a", "b"}}, native::Kind::String);
    ASSERT_TRUE(answer.ok()) << answer.error;
    EXPECT_EQ(*answer.Get<std::string>(), "ab");
    EXPECT_EQ(native::Describe(std::vector<std::string>{"a", "b"}), "[\"a\", \"b\"]");
    // A null handler removes the earlier one. The call below passes no arguments, on which the old
    // handler's at(0) would throw, and gets the zero of the asked kind.
    host.Handle("join", nullptr);
    EXPECT_EQ(*native::Call(native::Target::Class("C"), "join", {}, native::Kind::String).Get<std::string>(), "");
}

}  // namespace
