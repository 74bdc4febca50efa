#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The ad mediation service as the game's ad adapter sees it: the calls it makes and the callbacks
// it hears, by role. On the desktop the house network (ads/house) serves ads the game draws itself;
// a phone build puts the mediation service's own engine plug-in behind the same interface.
//
// Threads: the calls are made on the main thread. The listeners are called on the plug-in's own
// threads, at any time after the call that caused them, never from inside that call; whoever
// listens moves the work to the main thread before it touches game state.
namespace engine::ads {

// Key/value texts in the order given (load extras, settings, custom maps).
using StringPairs = std::vector<std::pair<std::string, std::string>>;

class InitListener {
public:
    virtual ~InitListener() = default;
    virtual void OnInitSuccess() = 0;
    virtual void OnInitFail(const std::string& message) = 0;
};

class InterstitialListener {
public:
    virtual ~InterstitialListener() = default;
    virtual void OnInterstitialLoaded(const std::string& unit) = 0;
    virtual void OnInterstitialLoadFail(const std::string& unit, const std::string& code, const std::string& message) = 0;
    virtual void OnInterstitialShow(const std::string& unit) = 0;
    virtual void OnInterstitialFailedToShow(const std::string& unit) = 0;
    virtual void OnInterstitialClose(const std::string& unit) = 0;
    virtual void OnInterstitialClick(const std::string& unit) = 0;
    virtual void OnInterstitialVideoStart(const std::string& unit) = 0;
    virtual void OnInterstitialVideoEnd(const std::string& unit) = 0;
    virtual void OnInterstitialVideoFail(const std::string& unit, const std::string& code, const std::string& message) = 0;
};

class RewardedListener {
public:
    virtual ~RewardedListener() = default;
    virtual void OnRewardedLoaded(const std::string& unit) = 0;
    virtual void OnRewardedLoadFail(const std::string& unit, const std::string& code, const std::string& message) = 0;
    virtual void OnRewardedPlayStart(const std::string& unit) = 0;
    virtual void OnRewardedPlayEnd(const std::string& unit) = 0;
    virtual void OnRewardedPlayFail(const std::string& unit, const std::string& code, const std::string& message) = 0;
    virtual void OnRewardedClick(const std::string& unit) = 0;
    virtual void OnReward(const std::string& unit) = 0;
    // `rewarded`: the video was watched to the end and the reward is earned.
    virtual void OnRewardedClose(const std::string& unit, bool rewarded) = 0;
};

class MediationPlugin {
public:
    virtual ~MediationPlugin();
    MediationPlugin(const MediationPlugin&) = delete;
    MediationPlugin& operator=(const MediationPlugin&) = delete;

    // The plug-in made most recently and still alive.
    static MediationPlugin& Current();
    static bool HasCurrent();

    virtual void LoadToolPlugins() = 0;
    virtual void SetChannel(std::string_view channel) = 0;
    virtual void SetCustomMap(const StringPairs& map) = 0;
    // The listener hears the result once.
    virtual void InitSdk(std::string_view appId, std::string_view appKey, std::shared_ptr<InitListener> listener) = 0;
    virtual void SetLogDebug(bool debug) = 0;

    virtual void SetRewardedListener(std::shared_ptr<RewardedListener> listener) = 0;
    // `settings`: per mediated network number, the JSON text of its settings object.
    virtual void AddRewardedSettings(std::string_view unit, const StringPairs& settings) = 0;
    virtual void LoadRewarded(std::string_view unit, const StringPairs& extras) = 0;
    virtual bool HasRewardedReady(std::string_view unit) = 0;
    virtual void ShowRewarded(std::string_view unit) = 0;

    virtual void SetInterstitialListener(std::shared_ptr<InterstitialListener> listener) = 0;
    virtual void LoadInterstitial(std::string_view unit, const StringPairs& extras) = 0;
    virtual bool HasInterstitialReady(std::string_view unit) = 0;
    virtual void ShowInterstitial(std::string_view unit) = 0;

protected:
    // The new plug-in becomes current; its destructor makes the one before it current again.
    MediationPlugin();

private:
    MediationPlugin* _previous = nullptr;
};

}  // namespace engine::ads
