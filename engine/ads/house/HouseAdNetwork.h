#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/ads/MediationPlugin.h"
#include "engine/ads/house/HouseAdSettings.h"
#include "engine/core/SplitMix64.h"

namespace engine::ads {

enum class HouseAdKind { Interstitial, Rewarded };

// Puts a house ad on the screen and says when the player has closed it: `completed` is true when
// a rewarded card ran to its end (a skip is false) and always true for an interstitial. Main
// thread; `closed` is called once, on the main thread, on a later frame.
class HouseAdPresenter {
public:
    virtual ~HouseAdPresenter() = default;
    virtual void Present(HouseAdKind kind, const std::string& unit, std::function<void(bool completed)> closed) = 0;
};

// The desktop's ad network: it "fills" placements with house ads the game draws (the presenter),
// and answers like a real network — from a thread of its own, `latency` seconds of network time
// after the request, with the fill and failure rates of its settings.
//
// Network time is what the frame loop passes to Pump once per frame (the engine's wall clock).
// Pump hands the worker thread every answer that has fallen due and waits until it has delivered
// them, so the listeners run off the main thread as a real network's do, yet a headless run sees
// the same answers on the same frames every time.
//
// Any ad id is accepted as a placement. InitSdk succeeds for an app id of 14 and a key of 32
// lower-case hex digits (the build's sample values are such) unless the settings say "init=fail".
class HouseAdNetwork final : public MediationPlugin {
public:
    explicit HouseAdNetwork(HouseAdSettings settings);
    // Stops the worker; answers not yet due are dropped.
    ~HouseAdNetwork() override;

    // Main thread. Not owned; null: shows fail as "no presenter".
    void SetPresenter(HouseAdPresenter* presenter) { _presenter = presenter; }
    // Main thread, once per frame, with a time that never goes back.
    void Pump(double nowSeconds);

    const HouseAdSettings& settings() const { return _settings; }
    // Main thread: how many loads were asked for `unit`, and the settings added per unit.
    int LoadRequests(const std::string& unit) const;
    int SettingsAdded(const std::string& unit) const;

    void LoadToolPlugins() override {}
    void SetChannel(std::string_view channel) override;
    void SetCustomMap(const StringPairs& map) override;
    void InitSdk(std::string_view appId, std::string_view appKey, std::shared_ptr<InitListener> listener) override;
    void SetLogDebug(bool debug) override;

    void SetRewardedListener(std::shared_ptr<RewardedListener> listener) override;
    void AddRewardedSettings(std::string_view unit, const StringPairs& settings) override;
    void LoadRewarded(std::string_view unit, const StringPairs& extras) override;
    bool HasRewardedReady(std::string_view unit) override;
    void ShowRewarded(std::string_view unit) override;

    void SetInterstitialListener(std::shared_ptr<InterstitialListener> listener) override;
    void LoadInterstitial(std::string_view unit, const StringPairs& extras) override;
    bool HasInterstitialReady(std::string_view unit) override;
    void ShowInterstitial(std::string_view unit) override;

private:
    struct Answer {
        double due = 0;
        std::uint64_t order = 0;
        std::function<void()> deliver;  // runs on the worker thread
    };
    enum class Draw { Filled, NoFill, Failed };

    void Queue(double delay, std::function<void()> deliver);
    Draw DrawLoad();
    void Load(HouseAdKind kind, const std::string& unit);
    void Present(HouseAdKind kind, const std::string& unit);
    void WorkerLoop();

    HouseAdSettings _settings;
    SplitMix64 _random;
    HouseAdPresenter* _presenter = nullptr;
    // Expires with the network, so a card closed after it is gone reports to nobody.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    std::map<std::string, int> _loadRequests;   // main thread
    std::map<std::string, int> _settingsAdded;  // main thread

    mutable std::mutex _mutex;
    std::condition_variable _wake;     // worker: answers fell due, or stop
    std::condition_variable _settled;  // Pump: the due answers are delivered
    std::vector<Answer> _queue;        // guarded; a heap by (due, order)
    std::set<std::pair<int, std::string>> _ready;  // guarded; (kind, unit) filled and not shown
    std::shared_ptr<InterstitialListener> _interstitial;  // guarded
    std::shared_ptr<RewardedListener> _rewarded;          // guarded
    double _now = 0;                   // guarded; network time of the last Pump
    std::uint64_t _nextOrder = 0;      // guarded
    bool _delivering = false;          // guarded
    bool _stop = false;                // guarded
    std::thread _worker;
};

}  // namespace engine::ads
