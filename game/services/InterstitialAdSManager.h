#pragma once

#include <string>

#include "game/base/Singleton.h"

namespace flankfist::Quenbrook {

// When an interstitial may interrupt the player. Times are whole wall-clock seconds
// (GameUtils::GetCurrentTime); the counters live in memory and start from zero at every launch.
// Main thread only.
class InterstitialAdSManager : public Singleton<InterstitialAdSManager> {
public:
    int unlockLv = 4;  // not consulted
    int openLv = 5;    // not consulted
    // Time of the last interstitial, or of arming the clock; 0: never.
    double timestamp = 0;
    int intTimes = 0;
    int intTimesMax = 4;
    int closeUIViewTimesMax = 10;
    int curCloseUIViewTimes = 0;

    // The return from a battle: false at the cap; the first call only arms the clock; then true
    // once 60 s + 15 s per interstitial already shown have passed since the last one (or arming).
    bool CanShowInBattle();
    // The same with a fixed gap of 60 s.
    bool CanShowInGoldLv();
    // Counts a view close; after closeUIViewTimesMax closes and 40 s since the last interstitial,
    // shows one 0.02 s later.
    void CanShowClickView();
    // Shows the game's interstitial when it is loaded and answers whether it did; a not-loaded ad
    // changes nothing. `path` is not used: the placement label is always "battlefail".
    bool ShowInterstitialAds(const std::string& path);

    void ResetTimestamp();
    void InitTimestamp();
    bool IsIntMax() const { return intTimes >= intTimesMax; }
    void AddIntTimes() { ++intTimes; }
    int GetInitTimes() const { return intTimes; }
    void AddCloseUIViewTimes() { ++curCloseUIViewTimes; }

    // A fresh launch's counters (tests, and a game session that starts again).
    void Reset();

private:
    friend class Singleton<InterstitialAdSManager>;
    InterstitialAdSManager() = default;

    bool CanShowAfter(double gapSeconds);
};

}  // namespace flankfist::Quenbrook
