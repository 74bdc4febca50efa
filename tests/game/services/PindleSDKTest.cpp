/*
 * Checks the Pindle adapter through AdManager, with the desktop host playing the activity.
 * Placements are configured as text but cross the bridge as 32-bit integers, so the tests compare
 * the recorded arguments by type as well as by value. The activity's answers come back as messages
 * to "PindleRequestCallback", the name that ADSDKInit hands over, and take effect when the engine
 * steps.
 */
#include <gtest/gtest.h>

#include "engine/native/Device.h"
#include "engine/native/Messages.h"
#include "game/services/PindleSDK.h"
#include "tests/game/services/ServicesFixture.h"

namespace servicestest {
namespace {

namespace native = engine::native;

class PindleSDKTest : public ServicesTest {
protected:
    // Placements are set before CreateSDK because their requests go out during that call. The
    // callback keeps the results pointer, so the vector must outlive it. InitAd is set whatever ok
    // says, so the test of a failed start reaches IsLoad with that flag already true.
    void StartPindle(const std::vector<std::string>& videos, std::vector<bool>* results = nullptr) {
        auto& ads = Quenbrook::AdManager::Instance();
        ads.InitSdk("a", "b", "c", "d");
        ads.InitVideo<Quenbrook::AdVideoAction>(videos);
        ads.CreateSDK(Quenbrook::AdManager::TYPE_PINDLE_SDK, [results](bool ok, const std::string&) {
            if (results) results->push_back(ok);
            flankfist::GameGlobalData::InitAd = true;
        });
    }
    // Gathers the arguments in call order, so one comparison checks the number of calls, their
    // order and their values.
    std::vector<native::Args> ArgsOf(const std::string& method) const {
        std::vector<native::Args> args;
        for (const auto& call : host.CallsOf(method)) args.push_back(call.args);
        return args;
    }
};

TEST_F(PindleSDKTest, InitHandsTheActivityItsReceiverAndRequestsEveryPosition) {
    std::vector<bool> results;
    StartPindle({"7", "12"}, &results);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(ArgsOf("ADSDKInit"), (std::vector<native::Args>{{std::string("PindleRequestCallback")}}));
    EXPECT_EQ(ArgsOf("request"), (std::vector<native::Args>{{std::int32_t{7}}, {std::int32_t{12}}}));
}

TEST_F(PindleSDKTest, IsLoadOfSevenAsksWithTheIntegerSeven) {
    StartPindle({"7"});
    host.Set("isLoadedAD", true);
    EXPECT_TRUE(Quenbrook::AdManager::Instance().IsLoad("7", "shop"));
    EXPECT_EQ(ArgsOf("isLoadedAD"), (std::vector<native::Args>{{std::int32_t{7}}}));
}

TEST_F(PindleSDKTest, ANonNumericPlacementIsACallersErrorNotACrash) {
    StartPindle({"seven"});
    EXPECT_TRUE(ArgsOf("request").empty());
    // A placement that does not parse counts as not loaded, and neither the query nor the show
    // below reaches the activity.
    EXPECT_FALSE(Quenbrook::AdManager::Instance().IsLoad("seven", "shop"));
    Quenbrook::AdManager::Instance().ShowVideo("seven", "shop", nullptr);
    EXPECT_TRUE(ArgsOf("isLoadedAD").empty());
    EXPECT_TRUE(ArgsOf("ShowAD").empty());
    EXPECT_TRUE(logs.Has(engine::log::Level::Error, "placement id \"seven\" is not a whole number"));
}

TEST_F(PindleSDKTest, WithoutAHostActivityInitialisationReportsFailure) {
    // The empty activity handle has to be in place before StartPindle, since initialisation looks
    // for the activity and reports back within that call.
    host.Set(std::string(native::PLAYER_CLASS) + "." + std::string(native::CURRENT_ACTIVITY_FIELD), native::ObjectHandle{});
    std::vector<bool> results;
    StartPindle({"7"}, &results);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(ArgsOf("ADSDKInit").empty());
    EXPECT_FALSE(Quenbrook::AdManager::Instance().IsLoad("7", "shop"));
}

TEST_F(PindleSDKTest, TheActivitysRewardVerdictReachesTheShowsCallerAndThePositionIsRequestedAgain) {
    StartPindle({"7"});
    std::vector<bool> results;
    auto& ads = Quenbrook::AdManager::Instance();
    ads.ShowVideo("7", "shop", [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(ArgsOf("ShowAD"), (std::vector<native::Args>{{std::int32_t{7}}}));
    FromAnotherThread([] { native::SendMessage("PindleRequestCallback", "onAdRewarded", "7"); });
    headless.Step(2);
    EXPECT_EQ(results, std::vector<bool>{true});
    ads.ShowVideo("7", "shop", [&](bool ok) { results.push_back(ok); });
    FromAnotherThread([] { native::SendMessage("PindleRequestCallback", "onAdDontRewarded", "7"); });
    headless.Step(2);
    // Each show's callback ran once with its own verdict; the first was not called again for the
    // second show.
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    // One request comes from the start and one follows each of the two shows, rewarded or not: 1 +
    // 1 + 1 = 3.
    EXPECT_EQ(ArgsOf("request").size(), 3u);
}

TEST_F(PindleSDKTest, AMessageWithANumberThatDoesNotReadIsDropped) {
    StartPindle({"7"});
    // The digit after the letter does not rescue the text: the whole of it must read as a number.
    native::SendMessage("PindleRequestCallback", "onAdLoadWithPos", "x7");
    headless.Step();
    EXPECT_TRUE(logs.Has(engine::log::Level::Error, "onAdLoadWithPos with \"x7\""));
}

}  // namespace
}  // namespace servicestest
