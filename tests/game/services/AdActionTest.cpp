/*
 * Drives the ad manager against a recording plug-in and checks what each network report leads to:
 * a completed show, a delayed reload or an announcement. The usual path is to start ads, fire a
 * listener method through FromAnotherThread, then step the headless engine, because reports take
 * effect on a main-thread step and not inside the callback. The evidence is the plug-in's call
 * log, counted by strings such as "LoadInterstitial:" plus the placement, and the results the show
 * callbacks collect. The later tests skip the normal start to cover test mode, an adapter that has
 * not initialised, configuration mistakes and an unknown adapter type.
 */
#include <gtest/gtest.h>

#include "engine/mvc/Facade.h"
#include "tests/game/services/ServicesFixture.h"

namespace servicestest {
namespace {

using flankfist::GameGlobalData;

class AdActionTest : public ServicesTest {};

// With errors at 0 s and 5 s, separate timers would fire at 15 s and 20 s. The first check falls
// at 19.9 s, where a count of 0 rules out the first timer, and the second at 20.1 s, where the one
// reload has been made.
TEST_F(AdActionTest, TwoErrorsFiveSecondsApartGiveOneReloadFifteenSecondsAfterTheSecond) {
    StartAds();
    const std::string reload = "LoadInterstitial:" + INTER;
    FromAnotherThread([&] { plugin.interstitial->OnInterstitialLoadFail(INTER, "1", "no fill"); });
    headless.StepSeconds(5.0);
    FromAnotherThread([&] { plugin.interstitial->OnInterstitialLoadFail(INTER, "1", "no fill"); });
    headless.StepSeconds(14.9);
    EXPECT_EQ(plugin.Count(reload), 0);  // the first error's timer was cancelled by the second
    headless.StepSeconds(0.2);
    EXPECT_EQ(plugin.Count(reload), 1);
    // That reload reports neither success nor failure, and without a new error no further reload
    // is scheduled.
    headless.StepSeconds(30.0);
    EXPECT_EQ(plugin.Count(reload), 1);
}

// A failure while playing leads to the same delayed reload as a failure to load, here with no show
// waiting for its result.
TEST_F(AdActionTest, AVideoErrorRetriesTheVideoPlacement) {
    StartAds();
    FromAnotherThread([&] { plugin.rewarded->OnRewardedPlayFail(VIDEO, "3", "broken"); });
    headless.StepSeconds(15.1);
    EXPECT_EQ(plugin.Count("LoadRewarded:" + VIDEO), 1);
}

TEST_F(AdActionTest, ARunOfFailedReloadsStopsAndTheNextAskedLoadStartsItAgain) {
    StartAds();
    // Each reload fails again: eight retries, then the ninth error stops the run.
    for (int error = 0; error < 9; ++error) {
        FromAnotherThread([&] { plugin.interstitial->OnInterstitialLoadFail(INTER, "1", "down"); });
        // Stepping past the 15 second delay lets each reload happen before the next error; a
        // shorter step would have every error cancel the timer before it, and the run would never
        // build up.
        headless.StepSeconds(15.1);
    }
    // A ninth retry would be due well within this minute, so the count staying at 8 shows that the
    // run has ended and is not merely waiting.
    headless.StepSeconds(60.0);
    EXPECT_EQ(plugin.Count("LoadInterstitial:" + INTER), 8);
    EXPECT_TRUE(logs.Has(engine::log::Level::Warning, "8 reloads in a row failed"));
    // The game asks: the placement loads again, and a failure of that load is retried.
    EXPECT_FALSE(Quenbrook::AdManager::Instance().IsLoad(INTER, "test"));
    FromAnotherThread([&] { plugin.interstitial->OnInterstitialLoadFail(INTER, "1", "down"); });
    headless.StepSeconds(15.1);
    // Eight retries, the load that IsLoad requested when it answered false, and one retry after
    // that load failed make 10.
    EXPECT_EQ(plugin.Count("LoadInterstitial:" + INTER), 10);
}

TEST_F(AdActionTest, AClosedInterstitialCompletesWithTrueOnTheMainThreadAndLoadsAgain) {
    StartAds();
    plugin.readyInterstitials.insert(INTER);
    std::vector<bool> results;
    // The callback holds a reference to the local vector, so the show has to complete before the
    // test returns.
    Quenbrook::AdManager::Instance().ShowInterstitial(INTER, "battlefail", [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(plugin.Count("ShowInterstitial:" + INTER), 1);
    FromAnotherThread([&] { plugin.interstitial->OnInterstitialClose(INTER); });
    EXPECT_TRUE(results.empty());  // nothing runs on the network's thread
    headless.Step();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(plugin.Count("LoadInterstitial:" + INTER), 1);
    // A second close of the same show finds no callback.
    FromAnotherThread([&] { plugin.interstitial->OnInterstitialClose(INTER); });
    headless.Step();
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(AdActionTest, ARewardedVideoClosedEarlyCompletesWithFalseAndIsReloaded) {
    StartAds();
    plugin.readyVideos.insert(VIDEO);
    std::vector<bool> results;
    Quenbrook::AdManager::Instance().ShowVideo(VIDEO, "shop", [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(plugin.Count("ShowRewarded:" + VIDEO), 1);
    // The second argument decides the verdict: false here, although the video did play, and the
    // placement is reloaded either way the caller is answered.
    FromAnotherThread([&] { plugin.rewarded->OnRewardedClose(VIDEO, false); });
    headless.Step();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(plugin.Count("LoadRewarded:" + VIDEO), 1);
}

TEST_F(AdActionTest, AWatchedVideoCompletesWithTheNetworksVerdict) {
    StartAds();
    plugin.readyVideos.insert(VIDEO);
    std::vector<bool> results;
    Quenbrook::AdManager::Instance().ShowVideo(VIDEO, "shop", [&](bool ok) { results.push_back(ok); });
    // Both reports are waiting when the single step runs. Exactly one result is expected, so the
    // reward and the close together must complete the show once, not twice.
    FromAnotherThread([&] {
        plugin.rewarded->OnReward(VIDEO);
        plugin.rewarded->OnRewardedClose(VIDEO, true);
    });
    headless.Step();
    EXPECT_EQ(results, std::vector<bool>{true});
}

// The video is not marked ready here. Across the show and the failure report the caller gets
// exactly one answer, false.
TEST_F(AdActionTest, AShowThatFailsCompletesWithFalseSoItsCallerDoesNotWaitForEver) {
    StartAds();
    std::vector<bool> results;
    Quenbrook::AdManager::Instance().ShowVideo(VIDEO, "shop", [&](bool ok) { results.push_back(ok); });
    FromAnotherThread([&] { plugin.rewarded->OnRewardedPlayFail(VIDEO, "2", "not ready"); });
    headless.Step();
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(AdActionTest, ALoadedVideoIsAnnouncedOnTheMainThreadWithItsPlacement) {
    StartAds();
    std::vector<std::string> notices;
    engine::mvc::Facade& facade = engine::mvc::Facade::Instance();
    facade.SetSendObserver([&](const engine::mvc::Notification& note) {
        // The name is tested before the body is read, because the observer sees other
        // notifications too and their bodies need not be strings.
        if (note.name() == "AD_VIDEO_ONLOAD_NOTICE") notices.push_back(*note.Body<std::string>());
    });
    FromAnotherThread([&] { plugin.rewarded->OnRewardedLoaded(VIDEO); });
    EXPECT_TRUE(notices.empty());
    headless.Step();
    // The facade is a singleton and the observer refers to the local vector, so it must be removed
    // before the test ends or a later notification would write to a dead object.
    facade.SetSendObserver(nullptr);
    EXPECT_EQ(notices, std::vector<std::string>{VIDEO});
}

// No SDK is created and the engine is never stepped, so both results must come from inside the
// show calls themselves. The load calls must leave the plug-in's log empty as well.
TEST_F(AdActionTest, TestModeAnswersLoadedAndCompletesEveryShowAtOnceWithoutTheNetwork) {
    Quenbrook::AdManager& ads = Quenbrook::AdManager::Instance();
    ads.isTest = true;
    EXPECT_TRUE(ads.IsLoad("anything", "test"));
    std::vector<bool> results;
    ads.ShowVideo(VIDEO, "shop", [&](bool ok) { results.push_back(ok); });
    ads.ShowInterstitial(INTER, "battlefail", [&](bool ok) { results.push_back(ok); });
    ads.LoadVideo(VIDEO);
    ads.LoadInterstitial(INTER);
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    EXPECT_TRUE(plugin.calls.empty());
    EXPECT_EQ(ads.adapter(), nullptr);
}

TEST_F(AdActionTest, IsLoadBeforeTheAdapterHasInitialisedIsFalseWithoutAMessage) {
    ConfigureAds();
    // OnInitSuccess is never reported after this call. The placement is marked ready next, so the
    // false answer can only come from the missing initialisation.
    Quenbrook::AdManager::Instance().CreateSDK(Quenbrook::AdManager::TYPE_TOPON_SDK, nullptr);
    plugin.readyInterstitials.insert(INTER);
    EXPECT_FALSE(Quenbrook::AdManager::Instance().IsLoad(INTER, "battlefail"));
    EXPECT_TRUE(logs.lines.empty());
}

TEST_F(AdActionTest, ConfigurationMistakesAreLoggedAndKeepTheFirstSetting) {
    Quenbrook::AdManager& ads = Quenbrook::AdManager::Instance();
    // This runs before ConfigureAds, so there are no ad arguments yet: the call is refused with an
    // error and adArgs stays null.
    ads.InitInterstitial<Quenbrook::AdInterAction>({INTER});
    EXPECT_TRUE(logs.Has(engine::log::Level::Error, "AdArgs参数为空,请先执行InitSdkID"));
    EXPECT_EQ(ads.adArgs(), nullptr);

    ConfigureAds();
    // The placement is already registered as an interstitial, and registering it again as a video
    // is refused, so one name cannot serve two kinds of ad.
    ads.InitVideo<Quenbrook::AdVideoAction>({INTER});
    EXPECT_TRUE(logs.Has(engine::log::Level::Error, "CreateAdAction is contain:" + INTER));

    // Once ads count as initialised, asking for an unregistered placement is logged as an error,
    // unlike the silent false given before initialisation.
    GameGlobalData::InitAd = true;
    EXPECT_FALSE(ads.IsLoad("elsewhere", "shop"));
    EXPECT_TRUE(logs.Has(engine::log::Level::Error, "IsLoad is not contain:elsewhere, path : shop"));
}

TEST_F(AdActionTest, AnUnknownAdapterTypeCallsBackWithFailureInsteadOfNever) {
    ConfigureAds();
    std::vector<bool> results;
    // The callback runs before CreateSDK returns, as no step follows, and no adapter is left
    // behind.
    Quenbrook::AdManager::Instance().CreateSDK(Quenbrook::AdManager::TYPE_IRON_SOURCE,
                                               [&](bool ok, const std::string&) { results.push_back(ok); });
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(Quenbrook::AdManager::Instance().adapter(), nullptr);
}

}  // namespace
}  // namespace servicestest
