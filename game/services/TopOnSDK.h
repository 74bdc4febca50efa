#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/MediationPlugin.h"
#include "game/services/AdBase.h"

namespace flankfist::Quenbrook {

// The adapter of the mediation service, through its engine plug-in (engine::ads::MediationPlugin,
// the house network on the desktop). The plug-in's listeners run on its threads and only pass the
// events on to the kinds' event bundles, whose actions move them to the main thread; the
// initialisation result is moved to the main thread here, where the placements start loading.
class TopOnSDK : public AdBase {
public:
    // Present for the plug-in's sake; the adapter does not use them.
    static inline const std::string REWARDED_INSTANCE_ID = "0";
    static inline const std::string INTERSTITIAL_INSTANCE_ID = "0";
    // The custom map's one pair: a marker that this is test traffic.
    static inline const std::string CUSTOM_MAP_KEY = "traffic";
    static inline const std::string CUSTOM_MAP_VALUE = "test_data";

    // The initialisation listener: hands the result to `InitCallback` on the main thread.
    class InitListener : public engine::ads::InitListener {
    public:
        std::function<void(bool, const std::string&)> InitCallback;
        void OnInitSuccess() override;
        void OnInitFail(const std::string& message) override;
    };

    // The interstitial listener: loaded, closed and the three failures reach the interstitial bundle.
    class InterstitalCallback : public engine::ads::InterstitialListener {
    public:
        explicit InterstitalCallback(const AdArgs& args) : _adArgs(args) {}
        bool isCallbackDebug = false;

        void OnInterstitialLoaded(const std::string& unit) override;
        void OnInterstitialLoadFail(const std::string& unit, const std::string& code, const std::string& message) override;
        void OnInterstitialShow(const std::string& unit) override;
        void OnInterstitialFailedToShow(const std::string& unit) override;
        void OnInterstitialClose(const std::string& unit) override;
        void OnInterstitialClick(const std::string& unit) override;
        void OnInterstitialVideoStart(const std::string& unit) override;
        void OnInterstitialVideoEnd(const std::string& unit) override;
        void OnInterstitialVideoFail(const std::string& unit, const std::string& code, const std::string& message) override;

    private:
        AdArgs _adArgs;
    };

    // The rewarded-video listener: its slots are wired to the video bundle by LoadVideo.
    class UpArpuCallbackListener : public engine::ads::RewardedListener {
    public:
        bool _isCallBackDebug = false;
        std::function<void(const std::string&)> OnLoad;
        std::function<void(const std::string&)> OnClose;  // no network callback fires it
        std::function<void(const std::string&, bool)> OnCloseVideo;
        std::function<void(const std::string&)> OnRewardCallBack;
        std::function<void(const std::string&, const std::string&)> OnErrorCallBack;

        void OnRewardedLoaded(const std::string& unit) override;
        void OnRewardedLoadFail(const std::string& unit, const std::string& code, const std::string& message) override;
        void OnRewardedPlayStart(const std::string& unit) override;
        void OnRewardedPlayEnd(const std::string& unit) override;
        void OnRewardedPlayFail(const std::string& unit, const std::string& code, const std::string& message) override;
        void OnRewardedClick(const std::string& unit) override;
        void OnReward(const std::string& unit) override;
        void OnRewardedClose(const std::string& unit, bool rewarded) override;
    };

    // The rewarded settings added once, for the first video placement loaded: per mediated
    // network number, the JSON text of its settings.
    static engine::ads::StringPairs RewardedSettings();
    static const engine::ads::StringPairs& RewardedExtras();
    static const engine::ads::StringPairs& InterstitialExtras();

    void Init(const AdArgs& args, std::function<void(bool, const std::string&)> callback) override;
    void LoadInterstitial(const std::string& id) override;
    void LoadVideo(const std::string& id) override;
    void ShowInterstitial(const std::string& id, const std::string& scene) override;
    void ShowVideo(const std::string& id, const std::string& scene) override;
    // The plug-in's log switch only: the base's diagnostic lines stay off with this adapter.
    void SetDebug(bool isDebug) override;
    // Also keeps the placements loading: a placement that is not ready is asked for again.
    bool IsLoad(const std::string& id) override;

    std::vector<std::string> VideoIdList;
    std::vector<std::string> InterstitialIdList;
    std::vector<std::string> BannarIdList;

private:
    void OnInitialised(bool success, const std::string& message,
                       const std::function<void(bool, const std::string&)>& callback);
    // The game's rewarded placement: the first configured video id.
    std::string GameVideoId() const;
    static engine::ads::MediationPlugin* Plugin();

    AdArgs _adArgs;
    // One listener of each kind per process (one adapter per process), made on the first load.
    std::shared_ptr<InterstitalCallback> _interstitialCallback;
    std::shared_ptr<UpArpuCallbackListener> callbackListener;
    std::shared_ptr<InitListener> _initListener;
    // Expires with the adapter, so an initialisation result that arrives later is dropped.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace flankfist::Quenbrook
