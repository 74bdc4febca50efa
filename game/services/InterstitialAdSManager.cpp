/*
 * Decides when an interstitial may be shown and shows it. The battle and gold checks only answer
 * yes or no, while closing views can schedule a show by itself. All of them share the cap, the
 * counter and one timestamp, which ShowInterstitialAds updates only after a loaded ad was shown.
 */
#include "game/services/InterstitialAdSManager.h"

#include "game/config/GameUtils.h"
#include "game/progress/GameGlobalData.h"
#include "game/services/AdManager.h"
#include "game/base/MrgLog.h"

namespace flankfist::Quenbrook {
namespace {

constexpr double BASE_GAP_SECONDS = 60;
constexpr double GAP_PER_INTERSTITIAL_SECONDS = 15;
constexpr double CLICK_VIEW_GAP_SECONDS = 40;
constexpr float CLICK_VIEW_DELAY_SECONDS = 0.02f;
constexpr const char* PLACEMENT_LABEL = "battlefail";

}  // namespace

bool InterstitialAdSManager::CanShowAfter(double gapSeconds) {
    // The cap is tested first, so once it is reached the clock is not armed either.
    if (intTimes >= intTimesMax) return false;
    if (timestamp <= 0) {
        timestamp = GameUtils::GetCurrentTime();
        return false;
    }
    return GameUtils::GetCurrentTime() - timestamp >= gapSeconds;
}

bool InterstitialAdSManager::CanShowInBattle() {
    // With two ads already shown the gap is 60 + 15 * 2 = 90 seconds.
    return CanShowAfter(BASE_GAP_SECONDS + GAP_PER_INTERSTITIAL_SECONDS * intTimes);
}

bool InterstitialAdSManager::CanShowInGoldLv() { return CanShowAfter(BASE_GAP_SECONDS); }

void InterstitialAdSManager::CanShowClickView() {
    ++curCloseUIViewTimes;
    if (!(curCloseUIViewTimes >= closeUIViewTimesMax && intTimes < intTimesMax)) return;
    if (timestamp <= 0) {
        // The first time round this only starts the clock; the closes stay counted, so a later
        // close can pass once 40 s are over.
        ResetTimestamp();
        return;
    }
    if (GameUtils::GetCurrentTime() - timestamp < CLICK_VIEW_GAP_SECONDS) return;
    if (!engine::TimerScheduler::HasCurrent()) return;
    // Nothing is reset here. If the ad turns out not to be loaded, the count and timestamp stay as
    // they were and the next close tries again.
    engine::TimerScheduler::Current().Schedule(CLICK_VIEW_DELAY_SECONDS, [this] { ShowInterstitialAds("ClickView"); });
}

bool InterstitialAdSManager::ShowInterstitialAds(const std::string&) {
    const std::string placement(GameGlobalData::AD_INTER);
    const bool loaded = AdManager::Instance().IsLoad(placement, PLACEMENT_LABEL);
    MrgLog::Log("[ADSTest]=======插页isLoad====", loaded);
    if (!loaded) return false;
    MrgLog::Log("[ADSTest]=======插页show====");
    AdManager::Instance().ShowInterstitial(placement, PLACEMENT_LABEL, nullptr);
    // The count, clock and view closes move together, so each ad shown restarts both the time gap
    // and the run of closes.
    ++intTimes;
    timestamp = GameUtils::GetCurrentTime();
    curCloseUIViewTimes = 0;
    return true;
}

void InterstitialAdSManager::ResetTimestamp() { timestamp = GameUtils::GetCurrentTime(); }

void InterstitialAdSManager::InitTimestamp() {
    if (timestamp <= 0) ResetTimestamp();
}

void InterstitialAdSManager::Reset() {
    timestamp = 0;
    intTimes = 0;
    intTimesMax = 4;
    closeUIViewTimesMax = 10;
    curCloseUIViewTimes = 0;
}

}  // namespace flankfist::Quenbrook
