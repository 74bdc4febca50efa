/*
 * Checks the traffic between the game and its host activity in both directions. Outbound, SdkUtils
 * makes calls that the desktop host answers from values given to host.Set and records for CallsOf.
 * Inbound, native::SendMessage names a receiver, a method and a text, and the effect shows after
 * the next engine step. A share joins both directions: it goes out with a type, and its outcome
 * comes back later without one.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/native/Device.h"
#include "engine/native/Messages.h"
#include "game/services/CallbackHandler.h"
#include "game/services/SDKManager.h"
#include "tests/game/services/ServicesFixture.h"

namespace servicestest {
namespace {

namespace native = engine::native;
using flankfist::CallbackHandler;
using flankfist::SdkUtils;
using flankfist::ShareType;

class NativeBridgeTest : public ServicesTest {
protected:
    // These members are static and outlive the test, while a stored callback may hold references
    // to the test's local variables. They are emptied here, before the base destructor resets the
    // game's globals.
    ~NativeBridgeTest() override {
        CallbackHandler::CurShareType = ShareType::None;
        CallbackHandler::ShareDic.clear();
        CallbackHandler::ShareSucceseEvent.clear();
        CallbackHandler::ShareFailEvent.clear();
    }
};

TEST_F(NativeBridgeTest, TheSdkSwitchesAreTheActivitysAnswers) {
    host.Set("getIsAdTest", true);
    // One switch of each pair is set and the other left alone, so a getter that asked for its
    // neighbour's switch would fail. A switch without an answer reads as false.
    host.Set("getIsUmDebug", true);
    SdkUtils& bridge = SdkUtils::Instance();
    EXPECT_TRUE(bridge.GetAdTest());
    EXPECT_FALSE(bridge.GetAdDebug());
    EXPECT_FALSE(bridge.GetUmTest());
    EXPECT_TRUE(bridge.GetUmDebug());
    // Each was asked of the activity, looked up afresh and released after the call.
    EXPECT_EQ(host.CallsOf("getIsAdTest").size(), 1u);
    EXPECT_EQ(host.liveObjectCount(), 0u);
}

TEST_F(NativeBridgeTest, TheAdvertisingIdIsCachedOnceItIsKnown) {
    SdkUtils& bridge = SdkUtils::Instance();
    EXPECT_EQ(bridge.GetGaID(), "");  // an empty answer is asked again next time
    host.Set("getGoogleAdsID", std::string("ga-1"));
    EXPECT_EQ(bridge.GetGaID(), "ga-1");
    host.Set("getGoogleAdsID", std::string("ga-2"));
    EXPECT_EQ(bridge.GetGaID(), "ga-1");
    // Three reads make two calls: the first got nothing and kept nothing, the second got "ga-1"
    // and kept it, and the third came from the cache although the host now says "ga-2".
    EXPECT_EQ(host.CallsOf("getGoogleAdsID").size(), 2u);
}

TEST_F(NativeBridgeTest, TheAdvertisingIdPropertyIsEmptyWithoutTheSdk) {
    host.Set("getGoogleAdsID", std::string("ga-1"));
    flankfist::GameGlobalData::SetAdvertisingIdSource([] { return SdkUtils::Instance().GetGaID(); });
    EXPECT_EQ(flankfist::GameGlobalData::GetGaid(), "ga-1");
    flankfist::GameGlobalData::WithOutSDK = true;
    // The source could still answer "ga-1", so it is the WithOutSDK flag that empties the result.
    EXPECT_EQ(flankfist::GameGlobalData::GetGaid(), "");
    flankfist::GameGlobalData::SetAdvertisingIdSource(nullptr);
}

TEST_F(NativeBridgeTest, ShakeZeroVibratesAndAnyOtherFlagDoesNothing) {
    SdkUtils::Instance().Shake(1);
    EXPECT_TRUE(host.CallsOf("vibrate").empty());
    // The ignored flag is tried first, so the single recorded vibration can only come from this
    // call.
    SdkUtils::Instance().Shake(0);
    ASSERT_EQ(host.CallsOf("vibrate").size(), 1u);
    EXPECT_EQ(host.CallsOf("vibrate")[0].target, native::PLAYER_CLASS);
}

TEST_F(NativeBridgeTest, TheBridgeClassAnswersDeviceQueriesAndAFailedCallIsLogged) {
    // An answer can be set under a class-qualified name, as here, or under the bare method name,
    // as with getMemory below.
    host.Set(SdkUtils::BRIDGE_CLASS + ".GetBuildBrand", std::string("brand"));
    EXPECT_EQ(SdkUtils::Instance().GetBuildBrand(), "brand");
    host.Set("getMemory", std::string("lots"));  // the wrong kind: the call fails
    // The failure does not reach the caller as an exception: it gets 0 and the log gets an error.
    EXPECT_EQ(SdkUtils::Instance().GetMemory(), 0.0f);
    EXPECT_TRUE(logs.Has(engine::log::Level::Error, "SdkUtils: getMemory failed"));
}

TEST_F(NativeBridgeTest, ASharesOutcomeRunsTheCallbackOfItsTypeOnTheMainThread) {
    flankfist::SDKManager manager;
    int successes = 0;
    CallbackHandler::ShareSucceseEvent[ShareType::Continue] = [&] { ++successes; };
    SdkUtils::Instance().ShareFaceBook("https://example.org/play", ShareType::Continue);
    const auto share = host.CallsOf("startShareFB");
    ASSERT_EQ(share.size(), 1u);
    EXPECT_EQ(share[0].args, (native::Args{std::string("Tap to play!!"), std::string("https://example.org/play")}));
    EXPECT_EQ(CallbackHandler::ShareDic.at(ShareType::Continue), "Continue");

    std::thread javaSide([] { native::SendMessage("CallbackHandler", "ShareSuc", "fb"); });
    javaSide.join();
    // The thread has been joined, so the message is already sent, yet the callback waits for the
    // main thread's next step.
    EXPECT_EQ(successes, 0);
    headless.Step();
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(logs.Has(engine::log::Level::Info, "shareSuccesefb  Continue"));

    // Another type's share has no callback: the outcome only logs.
    SdkUtils::Instance().ShareFaceBook("u", ShareType::Clearing);
    // The message carries no share type, so the latest share decides which callback is looked up.
    // That is now Clearing, and the Continue callback stays at one run.
    native::SendMessage("CallbackHandler", "ShareSuc", "fb");
    native::SendMessage("CallbackHandler", "CloseGame", "");
    headless.Step();
    EXPECT_EQ(successes, 1);
}

TEST_F(NativeBridgeTest, MessagesForAReceiverThatIsGoneAreDropped) {
    {
        flankfist::SDKManager manager;
        headless.Step();
        engine::GameObject* handler = engine::GameObject::Find("CallbackHandler");
        ASSERT_NE(handler, nullptr);
        // The handler object is destroyed and the manager leaves its scope before the message goes
        // out, so nothing is left under that name to receive it.
        engine::GameObject::Destroy(*handler);
        headless.Step();
    }
    native::SendMessage("CallbackHandler", "ShareSuc", "x");
    headless.Step();
    EXPECT_TRUE(logs.Has(engine::log::Level::Warning, "which no receiver holds"));
}

}  // namespace
}  // namespace servicestest
