/*
 * Checks the TopOn adapter by the calls it makes on the fake plug-in. Creating it through
 * AdManager only sets the plug-in up; the placements are loaded once the initialisation listener
 * is answered and the engine steps, whether the answer is success or failure. From there the tests
 * follow the settings sent with loads, the readiness query that starts a load itself, and the
 * fallback from one video placement to another.
 */
#include <gtest/gtest.h>

#include "game/services/TopOnSDK.h"
#include "tests/game/services/ServicesFixture.h"

namespace servicestest {
namespace {

class TopOnSDKTest : public ServicesTest {};

TEST_F(TopOnSDKTest, InitialisationSetsUpThePluginAndLoadsOnlyWhenItAnswers) {
    ConfigureAds();
    Quenbrook::AdManager::Instance().CreateSDK(Quenbrook::AdManager::TYPE_TOPON_SDK, nullptr);
    // The whole list is compared, so a load made before the plug-in has answered would fail here
    // although both placements are configured.
    EXPECT_EQ(plugin.calls, (std::vector<std::string>{"SetLogDebug:0", "LoadToolPlugins", "SetChannel:c",
                                                      "SetCustomMap", "InitSdk"}));
    EXPECT_EQ(plugin.customMap.size(), 1u);
    EXPECT_EQ(plugin.customMap[0].second, "test_data");
}

TEST_F(TopOnSDKTest, AFailedInitialisationStillLoadsEveryPlacementAndCallsBackOnTheMainThread) {
    ConfigureAds();
    std::vector<bool> results;
    Quenbrook::AdManager::Instance().CreateSDK(Quenbrook::AdManager::TYPE_TOPON_SDK,
                                               [&](bool ok, const std::string&) { results.push_back(ok); });
    FromAnotherThread([&] { plugin.initListener->OnInitFail("bad key"); });
    // The other thread has finished, yet nothing has been reported: the callback is held for the
    // main thread's step.
    EXPECT_TRUE(results.empty());
    headless.Step();
    EXPECT_EQ(results, std::vector<bool>{false});
    // A failed start does not give up on ads: each placement is still requested once.
    EXPECT_EQ(plugin.Count("LoadRewarded:" + VIDEO), 1);
    EXPECT_EQ(plugin.Count("LoadInterstitial:" + INTER), 1);
    EXPECT_TRUE(logs.Has(engine::log::Level::Warning, "Developer callback SDK initFail:bad key"));
}

TEST_F(TopOnSDKTest, TheRewardedSettingsAreAddedOnceForTheFirstVideoPlacement) {
    auto& ads = Quenbrook::AdManager::Instance();
    ads.InitSdk("a", "b", "c", "d");
    ads.InitVideo<Quenbrook::AdVideoAction>({VIDEO, "second"});
    ads.CreateSDK(Quenbrook::AdManager::TYPE_TOPON_SDK, nullptr);
    plugin.initListener->OnInitSuccess();
    headless.Step();
    ads.LoadVideo("second");
    EXPECT_EQ(plugin.Count("AddRewardedSettings:" + VIDEO), 1);
    // The settings belong to the first placement in the list, so neither the initial loads nor the
    // extra one for "second" adds them again.
    EXPECT_EQ(plugin.Count("AddRewardedSettings:second"), 0);
    EXPECT_EQ(plugin.Count("SetRewardedListener"), 1);
    // One load follows the initialisation and the other is the explicit LoadVideo above.
    EXPECT_EQ(plugin.Count("LoadRewarded:second"), 2);
    ASSERT_EQ(plugin.lastSettings.size(), 13u);
    EXPECT_EQ(plugin.lastSettings[0], (std::pair<std::string, std::string>{"2", "{}"}));
    EXPECT_EQ(plugin.lastSettings[12].first, "15");
    // The value is JSON text, so the test looks for one member in it instead of matching the whole
    // string.
    EXPECT_NE(plugin.lastSettings[12].second.find("\"rewardName\":\"金币\""), std::string::npos);
    EXPECT_EQ(plugin.lastExtras, (engine::ads::StringPairs{{"age", "22"}, {"sex", "lady"}, {"rv", "1"}}));
}

TEST_F(TopOnSDKTest, IsLoadOfANotReadyInterstitialAsksForExactlyOneLoad) {
    StartAds();
    EXPECT_FALSE(Quenbrook::AdManager::Instance().IsLoad(INTER, "battlefail"));
    // The query has a side effect: a unit that is not ready is requested. Once it is ready, the
    // same query answers true and asks for nothing.
    EXPECT_EQ(plugin.calls, std::vector<std::string>{"LoadInterstitial:" + INTER});
    EXPECT_EQ(plugin.lastExtras, (engine::ads::StringPairs{{"age", "22"}, {"sex", "lady"}, {"interstitial", "3"}}));
    plugin.readyInterstitials.insert(INTER);
    plugin.calls.clear();
    EXPECT_TRUE(Quenbrook::AdManager::Instance().IsLoad(INTER, "battlefail"));
    EXPECT_TRUE(plugin.calls.empty());
}

TEST_F(TopOnSDKTest, AVideoThatIsNotReadyIsFetchedAndShowingFallsBackToTheGamesPlacement) {
    auto& ads = Quenbrook::AdManager::Instance();
    ads.InitSdk("a", "b", "c", "d");
    ads.InitVideo<Quenbrook::AdVideoAction>({VIDEO, "other"});
    ads.CreateSDK(Quenbrook::AdManager::TYPE_TOPON_SDK, nullptr);
    plugin.initListener->OnInitSuccess();
    headless.Step();
    // Set by hand because no callback was passed to CreateSDK to do it, unlike in StartAds.
    flankfist::GameGlobalData::InitAd = true;
    plugin.calls.clear();
    plugin.readyVideos.insert(VIDEO);
    EXPECT_TRUE(ads.IsLoad("other", "shop"));  // the game's own placement is ready
    // The answer is true thanks to the fallback, but the placement that was asked for is still
    // fetched.
    EXPECT_EQ(plugin.Count("LoadRewarded:other"), 1);
    ads.ShowVideo("other", "shop", nullptr);
    EXPECT_EQ(plugin.Count("ShowRewarded:" + VIDEO), 1);
    // An unconfigured placement gets no fallback, even though VIDEO is ready.
    EXPECT_FALSE(ads.IsLoad("unknown", "shop"));
}

TEST_F(TopOnSDKTest, TheDebugSwitchReachesThePluginButNotTheBaseDiagnostics) {
    ConfigureAds();
    // The switch must be set before CreateSDK, which passes it on as its first plug-in call.
    Quenbrook::AdManager::Instance().isDebug = true;
    Quenbrook::AdManager::Instance().CreateSDK(Quenbrook::AdManager::TYPE_TOPON_SDK, nullptr);
    EXPECT_EQ(plugin.calls.front(), "SetLogDebug:1");
    EXPECT_FALSE(Quenbrook::AdManager::Instance().adapter()->debug());
}

}  // namespace
}  // namespace servicestest
