/*
 * Checks when the game may show an interstitial, using a wall clock the tests move by hand. The
 * fixture brings the ads up with the placement ready; each test then advances the clock, asks one
 * of the pacing rules and counts the shows in the plug-in's log. The rules share the manager's
 * timestamp and its count of shown interstitials: a first request only arms the timestamp, and
 * later ones compare the elapsed time with the gap.
 */
#include <gtest/gtest.h>

#include "tests/game/services/ServicesFixture.h"

namespace servicestest {
namespace {

using flankfist::GameGlobalData;

// The game's own placement (the build setting) is the one the pacing shows.
class InterstitialPacingTest : public ServicesTest {
protected:
    // The order matters: the SDK arguments must exist before a placement can be registered, and
    // the success report needs a step to arrive. The log is cleared last so that calls made during
    // setup are not counted by the tests.
    InterstitialPacingTest() {
        auto& ads = Quenbrook::AdManager::Instance();
        ads.InitSdk("a", "b", "c", "d");
        ads.InitInterstitial<Quenbrook::AdInterAction>({std::string(GameGlobalData::AD_INTER)});
        ads.CreateSDK(Quenbrook::AdManager::TYPE_TOPON_SDK, nullptr);
        plugin.initListener->OnInitSuccess();
        headless.Step();
        GameGlobalData::InitAd = true;
        plugin.readyInterstitials.insert(std::string(GameGlobalData::AD_INTER));
        plugin.calls.clear();
    }

    // A return from battle as "GAME_MAIN_FROM_BATTLE" makes it: whether an interstitial was shown.
    bool ReturnFromBattle() {
        auto& pacing = Quenbrook::InterstitialAdSManager::Instance();
        // The rule is asked first because asking also arms the clock; when it refuses, no show is
        // attempted.
        return pacing.CanShowInBattle() && pacing.ShowInterstitialAds("Battle");
    }
    int Shown() const { return plugin.Count("ShowInterstitial:" + std::string(GameGlobalData::AD_INTER)); }

    ManualWallClock clock;
    Quenbrook::InterstitialAdSManager& pacing = Quenbrook::InterstitialAdSManager::Instance();
};

TEST_F(InterstitialPacingTest, TheFirstReturnArmsTheClockAndTheGapIsSixtySeconds) {
    EXPECT_FALSE(ReturnFromBattle());
    EXPECT_EQ(pacing.timestamp, 1000.0);
    clock.now = 1059.9;  // 59 whole seconds
    EXPECT_FALSE(ReturnFromBattle());
    clock.now = 1060.0;
    EXPECT_TRUE(ReturnFromBattle());
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(pacing.intTimes, 1);
    EXPECT_EQ(pacing.timestamp, 1060.0);
}

TEST_F(InterstitialPacingTest, EachInterstitialWidensTheGapAndTheFourthIsTheLast) {
    ReturnFromBattle();  // arms at 1000
    const double gaps[] = {60, 75, 90, 105};
    for (double gap : gaps) {
        // Each gap is 60 seconds plus 15 for every interstitial already shown, so the fourth needs
        // 60 + 3 * 15 = 105. A show moves the timestamp to its own time, so the next gap is
        // counted from there.
        clock.now += gap - 1;
        EXPECT_FALSE(ReturnFromBattle()) << "gap " << gap;
        clock.now += 1;
        EXPECT_TRUE(ReturnFromBattle()) << "gap " << gap;
    }
    EXPECT_TRUE(pacing.IsIntMax());
    clock.now += 10000;
    EXPECT_FALSE(ReturnFromBattle());
    EXPECT_EQ(Shown(), 4);
}

TEST_F(InterstitialPacingTest, ANotLoadedInterstitialChangesNothing) {
    ReturnFromBattle();
    clock.now += 60;
    plugin.readyInterstitials.clear();
    EXPECT_FALSE(ReturnFromBattle());
    EXPECT_EQ(pacing.intTimes, 0);
    // The timestamp keeps its old value, so the failed attempt does not start the wait over.
    EXPECT_EQ(pacing.timestamp, 1000.0);
    EXPECT_EQ(Shown(), 0);
    // Asking kept the placement loading: one load request.
    EXPECT_EQ(plugin.Count("LoadInterstitial:" + std::string(GameGlobalData::AD_INTER)), 1);
}

TEST_F(InterstitialPacingTest, TheGoldLevelRuleKeepsAFixedGap) {
    pacing.CanShowInGoldLv();
    // After three shows the battle rule needs 105 seconds, so at 60 it refuses while the gold
    // level rule accepts.
    pacing.intTimes = 3;
    clock.now += 60;
    EXPECT_TRUE(pacing.CanShowInGoldLv());
    EXPECT_FALSE(pacing.CanShowInBattle());
}

TEST_F(InterstitialPacingTest, TheClickViewRuleShowsAfterTenClosesAndFortySeconds) {
    for (int close = 0; close < 9; ++close) pacing.CanShowClickView();
    EXPECT_EQ(pacing.timestamp, 0.0);
    pacing.CanShowClickView();  // the tenth arms the clock
    EXPECT_EQ(pacing.timestamp, 1000.0);
    clock.now += 39;
    pacing.CanShowClickView();
    // Three steps are enough for the delayed show to appear, as the end of the test relies on, so
    // a count of 0 means that 39 seconds was refused and not that a show is still pending.
    headless.Step(3);
    EXPECT_EQ(Shown(), 0);
    clock.now += 1;
    pacing.CanShowClickView();
    EXPECT_EQ(Shown(), 0);  // 0.02 s later
    headless.Step(3);
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(pacing.curCloseUIViewTimes, 0);
}

}  // namespace
}  // namespace servicestest
