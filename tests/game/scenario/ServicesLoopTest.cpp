// The services in the whole game: start-up with the desktop's stand-ins, the house interstitial
// on the way back from battles, the rewarded card, the level reports, and a network answering
// from its own thread while a battle runs.
#include <gmock/gmock.h>

#include <thread>

#include "engine/ads/house/HouseAdNetwork.h"
#include "engine/analytics/desktop/AnalyticsLog.h"
#include "engine/core/WallClock.h"
#include "engine/native/desktop/DesktopNativeHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInjection.h"
#include "game/services/AdManager.h"
#include "engine/native/Messages.h"
#include "game/services/AnalyzeSdk.h"
#include "game/services/CallbackHandler.h"
#include "game/services/HouseAdScreen.h"
#include "game/services/InterstitialAdSManager.h"
#include "game/services/SdkUtils.h"
#include "game/shell/GameManager.h"
#include "game/ui/main/ChapterPicture.h"
#include "tests/game/scenario/GameScenario.h"

namespace flankfist::scenario {
namespace {

// The game as the desktop runs it: its services on, the house network answering a quarter of a
// second after each request.
class ServicesLoop : public GameScenario {
protected:
    // The switch, the presenter and the after-frame hook are in place before the base loads the
    // first scene, so start-up already runs with the services on. The hook hands the network the
    // wall-clock time after each frame, and its delayed answers depend on that.
    void SetUp() override {
        GameManager::SceneWithOutSDK = false;
        _analytics.HearActivityOn(_host);
        _network.SetPresenter(&_screen);
        _engine.SetAfterFrame([this] { _network.Pump(engine::WallClock::NowSeconds()); });
        GameScenario::SetUp();
    }
    void TearDown() override {
        // The base goes first because it destroys the level while its world still exists; only
        // then are the globals reset.
        GameScenario::TearDown();
        testsupport::ResetGameGlobals();
    }

    static engine::ads::HouseAdSettings Quick() {
        engine::ads::HouseAdSettings settings;
        // The waits of 0.5 s and 0.6 s in the tests are chosen against this value: a request made
        // at their start is answered with time to spare.
        settings.latency = 0.25;
        return settings;
    }
    static engine::GameObject* Card() { return engine::GameObject::Find("HouseAdCanvas/HouseAdCard"); }
    // The tap is queued for the next frame's input phase, so the target has to live until then. A
    // missing target fails the test but leaves only this helper; the caller carries on.
    void Tap(const std::string& path) {
        engine::GameObject* target = engine::GameObject::Find(path);
        ASSERT_NE(target, nullptr) << path;
        _engine.QueueInput([target](engine::InputState& input) { engine::InjectTapOn(input, *target); });
        _engine.Step(2);
    }
    // One battle of chapter 1 to its result screen and back to the main screen.
    void FightAndReturn() {
        // One count serves both waits below, which holds as long as each battle sends one
        // GAME_RESULT and one RESULT_VIEW_INIT. In the second battle `before` is 1, so both waits
        // look for a second line.
        const std::size_t before = Notifies("GAME_RESULT").size();
        ASSERT_EQ(Run("start"), "");
        ASSERT_TRUE(FightUntil([&] { return Notifies("GAME_RESULT").size() > before; }, 120.0, 0.1));
        ASSERT_TRUE(_engine.StepUntil([&] { return Notifies("RESULT_VIEW_INIT").size() > before; }, 60));
        _engine.StepSeconds(1.0);
        ASSERT_EQ(Run("result-main"), "");
        _engine.Step(3);
    }
    // Keeps the order of the trace, so a caller can check that the start was reported before the
    // success.
    std::vector<std::string> AnalyticsEvents(const std::string& sink) const {
        std::vector<std::string> events;
        for (const Json& line : Lines("analytics")) {
            if (line["sink"] == sink && line["op"] == "event") events.push_back(line["event"].get<std::string>());
        }
        return events;
    }

    // The tests cross the 60 s gap and the network's latency by stepping frames, so wall-clock
    // time has to follow game time here.
    engine::GameTimeWallClock _clock;
    engine::native::DesktopNativeHost _host;
    engine::analytics::AnalyticsLog _analytics{""};
    // Declared before the network, which is given a pointer to it: members are destroyed in
    // reverse order, so the screen outlives the network.
    HouseAdScreen _screen{ChapterPictureKey};
    engine::ads::HouseAdNetwork _network{Quick()};
};

TEST_F(ServicesLoop, StartUpReadsTheSwitchesAndTheNetworkAnswerSetsInitAd) {
    ASSERT_TRUE(_engine.StepUntil([] { return GameGlobalData::InitAd; }, 600)) << _loadProblem;
    EXPECT_FALSE(Quenbrook::AdManager::Instance().isTest);
    EXPECT_FALSE(AnalyzeSdk::Instance().IsTestUm);
    for (const char* method : {"getIsUmTest", "getIsUmDebug", "getIsAdDebug", "getIsAdTest"}) {
        // Exactly one call each: a switch that is read twice at start-up fails here as well as one
        // never read.
        EXPECT_EQ(_host.CallsOf(method).size(), 1u) << method;
    }
    ASSERT_NE(Quenbrook::AdManager::Instance().adArgs(), nullptr);
    EXPECT_EQ(*Quenbrook::AdManager::Instance().adArgs()->InterstitialIDs,
              std::vector<std::string>{std::string(GameGlobalData::AD_INTER)});
    _engine.StepSeconds(0.5);
    EXPECT_EQ(_network.LoadRequests(std::string(GameGlobalData::AD_INTER)), 1);
    EXPECT_EQ(_network.LoadRequests(std::string(GameGlobalData::AD_VEDIO)), 1);
    EXPECT_EQ(_network.SettingsAdded(std::string(GameGlobalData::AD_VEDIO)), 1);
    // No credential reaches a log line.
    for (const auto& line : _log.lines) {
        for (std::string_view id : {GameGlobalData::AD_APPKEY, GameGlobalData::AD_SECRET, GameGlobalData::AD_UMENKEY,
                                    GameGlobalData::AD_INTER, GameGlobalData::AD_VEDIO}) {
            EXPECT_EQ(line.text.find(id), std::string::npos) << line.text;
        }
    }
}

TEST_F(ServicesLoop, ReturningTwiceOverTheGapShowsTheHouseInterstitialWhichATapCloses) {
    ASSERT_TRUE(_engine.StepUntil([] { return GameGlobalData::InitAd; }, 600)) << _loadProblem;
    FightAndReturn();
    EXPECT_EQ(Card(), nullptr);  // the first return only arms the clock
    const double armed = Quenbrook::InterstitialAdSManager::Instance().timestamp;
    EXPECT_GT(armed, 0.0);
    // The level report of that battle: to both services, start then success.
    EXPECT_THAT(AnalyticsEvents("um"), ::testing::ElementsAre("LvStart", "LvSuc"));
    EXPECT_EQ(AnalyticsEvents("firebase"), AnalyticsEvents("um"));

    FightAndReturn();
    const double now = engine::WallClock::NowSeconds();
    // If the second return came 45 s after the first, 15 s are stepped here and a third battle
    // makes the return that shows the card. From 60 s on, the second return must have shown it
    // already and this block is skipped.
    if (now - armed < 60.0) {
        // A short second battle: back to the main screen again once a minute has passed.
        _engine.StepSeconds(60.0 - (now - armed));
        ASSERT_EQ(Run("start"), "");
        // Two battles have left two results, so the third line marks the end of this one.
        ASSERT_TRUE(FightUntil([&] { return Notifies("GAME_RESULT").size() == 3; }, 120.0, 0.1));
        ASSERT_TRUE(_engine.StepUntil([&] { return Notifies("RESULT_VIEW_INIT").size() == 3; }, 60));
        ASSERT_EQ(Run("result-main"), "");
        _engine.Step(3);
    }
    ASSERT_NE(Card(), nullptr) << "no house interstitial after " << engine::WallClock::NowSeconds() - armed << " s";
    EXPECT_EQ(Quenbrook::InterstitialAdSManager::Instance().intTimes, 1);
    EXPECT_EQ(Lines("house_ad").back()["state"], "shown");
    // The card shows the picture of the chapter that waits for the player.
    engine::GameObject* backdrop = engine::GameObject::Find("HouseAdCanvas/HouseAdCard/panel/backdrop");
    ASSERT_NE(backdrop, nullptr);
    ASSERT_NE(backdrop->GetComponent<engine::Image>(), nullptr);
    EXPECT_EQ(backdrop->GetComponent<engine::Image>()->picture(), ChapterPictureKey(GameGlobalData::UnLockLevelID));
    // Without this, the comparison above would also pass if both sides were empty.
    EXPECT_NE(backdrop->GetComponent<engine::Image>()->picture(), "");
    engine::GameObject* close = engine::GameObject::Find("HouseAdCanvas/HouseAdCard/panel/btn_close");
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->activeSelf());  // not before the countdown
    _engine.StepSeconds(HouseAdScreen::CLOSE_DELAY + 0.1);
    ASSERT_TRUE(close->activeSelf());
    Tap("HouseAdCanvas/HouseAdCard/panel/btn_close");
    _engine.Step(2);
    EXPECT_EQ(Card(), nullptr);
    EXPECT_EQ(Lines("house_ad").back()["state"], "closed");
    // The close reached the interstitial action, which fetched the next one.
    _engine.StepSeconds(0.6);
    // One request from start-up and one after the close. The 0.6 s stepped also covers the 0.25 s
    // latency, so the new ad is ready.
    EXPECT_EQ(_network.LoadRequests(std::string(GameGlobalData::AD_INTER)), 2);
    EXPECT_TRUE(_network.HasInterstitialReady(std::string(GameGlobalData::AD_INTER)));
}

TEST_F(ServicesLoop, TheRewardedCardSkippedGivesNoRewardAndIsFetchedAgain) {
    ASSERT_TRUE(_engine.StepUntil([] { return GameGlobalData::InitAd; }, 600)) << _loadProblem;
    _engine.StepSeconds(0.5);
    const std::string video(GameGlobalData::AD_VEDIO);
    ASSERT_TRUE(Quenbrook::AdManager::Instance().IsLoad(video, "test"));
    // Both callbacks append here by reference, so the list must outlive both cards; its order
    // shows which card gave which verdict.
    std::vector<bool> verdicts;
    Quenbrook::AdManager::Instance().ShowVideo(video, "test", [&](bool rewarded) { verdicts.push_back(rewarded); });
    _engine.Step(2);
    ASSERT_NE(engine::GameObject::Find("HouseAdCanvas/HouseAdCard/panel/bar/fill"), nullptr);
    _engine.StepSeconds(1.0);
    Tap("HouseAdCanvas/HouseAdCard/panel/btn_skip");
    _engine.Step(3);
    EXPECT_EQ(Card(), nullptr);
    EXPECT_EQ(verdicts, std::vector<bool>{false});
    // Gives the second fetch time to be answered, since the next ShowVideo needs a loaded video
    // again.
    _engine.StepSeconds(0.5);
    EXPECT_EQ(_network.LoadRequests(video), 2);

    // Watched to the end, the card closes by itself with the reward.
    Quenbrook::AdManager::Instance().ShowVideo(video, "test", [&](bool rewarded) { verdicts.push_back(rewarded); });
    // No tap this time: running past the full length has to close the card and grant the reward.
    _engine.StepSeconds(HouseAdScreen::VIDEO_SECONDS + 0.2);
    EXPECT_EQ(verdicts, (std::vector<bool>{false, true}));
}

TEST_F(ServicesLoop, AMessageFromAnotherThreadDuringABattleIsHandledOnTheMainThread) {
    ASSERT_TRUE(_engine.StepUntil([] { return GameGlobalData::InitAd; }, 600)) << _loadProblem;
    ASSERT_EQ(Run("start"), "");
    ASSERT_TRUE(_engine.StepUntil([&] { return FirstNotify("GAME_START").has_value(); }, 300));
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    // The share type and its handler are set before the thread starts, so the two threads do not
    // touch them at the same time.
    CallbackHandler::CurShareType = ShareType::Continue;
    CallbackHandler::ShareSucceseEvent[ShareType::Continue] = [&] { ranOn.push_back(std::this_thread::get_id()); };
    std::thread java([] { engine::native::SendMessage("CallbackHandler", "ShareSuc", "fb"); });
    // The condition never holds, so this fights on for the whole half second, tapping every 0.1 s,
    // while the message arrives.
    FightUntil([] { return false; }, 0.5, 0.1);
    java.join();
    // After the join the message has surely been sent; these frames let the main thread handle one
    // that came in late.
    _engine.Step(2);
    // The handler captures locals of this test by reference and the map is static, so it has to be
    // emptied before the test returns.
    CallbackHandler::ShareSucceseEvent.clear();
    CallbackHandler::CurShareType = ShareType::None;
    // Checks the count as well as the thread: the handler ran once, on the thread that steps the
    // engine.
    EXPECT_EQ(ranOn, std::vector<std::thread::id>{main});
    EXPECT_TRUE(LevelManager::Instance().stageData != nullptr) << "the battle ran on";
}

TEST_F(ServicesLoop, WithoutTheSdkStartUpMakesNoNativeCallForAdsOrAnalytics) {
    // Overrides the false set in SetUp. It still takes effect because no frame has been stepped
    // yet.
    GameManager::SceneWithOutSDK = true;  // read when the game scene is made
    // Waits for the main screen, not for InitAd as the other tests do, because no ad network is
    // started here.
    ASSERT_TRUE(_engine.StepUntil([&] { return FirstNotify("GAME_MAIN").has_value(); }, 600)) << _loadProblem;
    _engine.StepSeconds(1.0);
    EXPECT_TRUE(Quenbrook::AdManager::Instance().isTest);
    EXPECT_TRUE(AnalyzeSdk::Instance().IsTestUm);
    EXPECT_EQ(Quenbrook::AdManager::Instance().adapter(), nullptr);
    for (const auto& call : _host.calls()) {
        // Looks at each recorded native call, so other calls may be made but none of these five.
        EXPECT_THAT(call.member, ::testing::Not(::testing::AnyOf("getIsAdTest", "getIsAdDebug", "getIsUmTest",
                                                                 "getIsUmDebug", "fireBaseOnEvent")));
    }
    EXPECT_TRUE(Lines("analytics").empty());
    EXPECT_EQ(_network.LoadRequests(std::string(GameGlobalData::AD_INTER)), 0);
}

}  // namespace
}  // namespace flankfist::scenario
