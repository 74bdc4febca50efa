/*
 * Provides the shared ground for the service tests: a headless engine, a desktop native host and a
 * fake mediation plug-in around the ad layer's singletons. FakePlugin writes down what the adapter
 * asks and keeps its listeners; a test answers through those listeners and then steps the engine
 * so that the answer reaches the game. StartAds runs that sequence once, and its order matters:
 * configure, create the adapter, answer the initialisation, step. The game's globals are reset
 * before and after each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/ads/MediationPlugin.h"
#include "engine/core/WallClock.h"
#include "engine/native/desktop/DesktopNativeHost.h"
#include "game/progress/GameGlobalData.h"
#include "game/services/AdInterAction.h"
#include "game/services/AdManager.h"
#include "game/services/AdVideoAction.h"
#include "game/services/AnalyzeSdk.h"
#include "game/services/InterstitialAdSManager.h"
#include "game/services/SdkUtils.h"
#include "tests/game/services/ServicesGlobals.h"
#include "tests/support/GameGlobals.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"

namespace Quenbrook = flankfist::Quenbrook;

namespace servicestest {

// A mediation plug-in that records every call by role ("LoadInterstitial:unit") and keeps the
// listeners, so a test can play the network: answer from another thread, fill or not.
class FakePlugin final : public engine::ads::MediationPlugin {
public:
    // Holds the calls in order. The two readiness queries are left out, so a test can compare the
    // whole list without counting them.
    std::vector<std::string> calls;
    // The test alone fills the two ready sets; loading or showing a unit does not change them.
    std::set<std::string> readyInterstitials;
    std::set<std::string> readyVideos;
    // The listeners are null until the adapter hands them over, so a test must create the adapter
    // before it answers through one.
    std::shared_ptr<engine::ads::InitListener> initListener;
    std::shared_ptr<engine::ads::InterstitialListener> interstitial;
    std::shared_ptr<engine::ads::RewardedListener> rewarded;
    // Shared by rewarded and interstitial loads, so it shows just the latest load of either kind.
    engine::ads::StringPairs lastExtras;
    engine::ads::StringPairs lastSettings;
    engine::ads::StringPairs customMap;

    // Compares whole entries, so the unit must be part of the text, as in "LoadRewarded:second".
    int Count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls) n += c == call ? 1 : 0;
        return n;
    }

    void LoadToolPlugins() override { calls.push_back("LoadToolPlugins"); }
    void SetChannel(std::string_view channel) override { calls.push_back("SetChannel:" + std::string(channel)); }
    void SetCustomMap(const engine::ads::StringPairs& map) override {
        customMap = map;
        calls.push_back("SetCustomMap");
    }
    // Keeps the listener without answering it, which leaves the initialisation pending until the
    // test calls it. The two text arguments are not recorded.
    void InitSdk(std::string_view, std::string_view, std::shared_ptr<engine::ads::InitListener> listener) override {
        initListener = std::move(listener);
        calls.push_back("InitSdk");
    }
    void SetLogDebug(bool debug) override { calls.push_back(std::string("SetLogDebug:") + (debug ? "1" : "0")); }
    void SetRewardedListener(std::shared_ptr<engine::ads::RewardedListener> listener) override {
        rewarded = std::move(listener);
        calls.push_back("SetRewardedListener");
    }
    void AddRewardedSettings(std::string_view unit, const engine::ads::StringPairs& settings) override {
        lastSettings = settings;
        calls.push_back("AddRewardedSettings:" + std::string(unit));
    }
    void LoadRewarded(std::string_view unit, const engine::ads::StringPairs& extras) override {
        lastExtras = extras;
        calls.push_back("LoadRewarded:" + std::string(unit));
    }
    bool HasRewardedReady(std::string_view unit) override { return readyVideos.count(std::string(unit)) > 0; }
    void ShowRewarded(std::string_view unit) override { calls.push_back("ShowRewarded:" + std::string(unit)); }
    void SetInterstitialListener(std::shared_ptr<engine::ads::InterstitialListener> listener) override {
        interstitial = std::move(listener);
        calls.push_back("SetInterstitialListener");
    }
    void LoadInterstitial(std::string_view unit, const engine::ads::StringPairs& extras) override {
        lastExtras = extras;
        calls.push_back("LoadInterstitial:" + std::string(unit));
    }
    bool HasInterstitialReady(std::string_view unit) override {
        return readyInterstitials.count(std::string(unit)) > 0;
    }
    void ShowInterstitial(std::string_view unit) override { calls.push_back("ShowInterstitial:" + std::string(unit)); }
};

// Calendar seconds a test sets by hand.
class ManualWallClock final : public engine::WallClock {
public:
    // Stands still until a test assigns a new value, so elapsed time is exact: going from 1000 to
    // 1030 is 30 seconds.
    double now = 1000.0;

protected:
    double Seconds() const override { return now; }
};

// Runs `work` on a thread of its own and waits for it, as a network answering from its thread.
template <class Work>
void FromAnotherThread(Work&& work) {
    std::thread other(std::forward<Work>(work));
    // Joining here means that work may capture the caller's locals by reference. Whatever it
    // posted to the main thread still needs an engine step.
    other.join();
}

inline const std::string INTER = "0123456789abcd";
inline const std::string VIDEO = "fedcba98765432";

// A headless engine (dispatcher, timers) with the ad layer in a fresh process's state.
class ServicesTest : public ::testing::Test {
protected:
    // Members are built before this body and destroyed after the destructor's, so both resets run
    // while the engine, host and plug-in exist.
    ServicesTest() { testsupport::ResetGameGlobals(); }
    ~ServicesTest() override { testsupport::ResetGameGlobals(); }

    // The game's configuration of the ad layer: one interstitial and one video placement, TopOn.
    void ConfigureAds() {
        auto& ads = Quenbrook::AdManager::Instance();
        // The third value is the channel: it returns as "SetChannel:c" in the plug-in's calls.
        ads.InitSdk("a", "b", "c", "d");
        ads.InitInterstitial<Quenbrook::AdInterAction>({INTER});
        ads.InitVideo<Quenbrook::AdVideoAction>({VIDEO});
    }
    // ConfigureAds, the adapter made and its initialisation answered, the placements' first loads
    // forgotten.
    void StartAds() {
        ConfigureAds();
        Quenbrook::AdManager::Instance().CreateSDK(Quenbrook::AdManager::TYPE_TOPON_SDK,
                                                   [](bool, const std::string&) { flankfist::GameGlobalData::InitAd = true; });
        // CreateSDK has just passed this listener to the plug-in through InitSdk; the step below
        // then delivers the answer to the callback.
        plugin.initListener->OnInitSuccess();
        headless.Step();
        // A failed ASSERT leaves just this function, so the calling test would still run on.
        ASSERT_TRUE(flankfist::GameGlobalData::InitAd);
        plugin.calls.clear();
    }

    // Declared first, so it outlives the engine, host and plug-in that follow.
    testsupport::LogCapture logs;
    testsupport::HeadlessEngine headless;
    engine::native::DesktopNativeHost host;
    FakePlugin plugin;
};

}  // namespace servicestest

