#pragma once

#include <functional>
#include <string>

namespace flankfist::Quenbrook {

// The callbacks an ad adapter invokes for one kind of ad (interstitial, rewarded video, banner).
// Each slot may be empty. Adapters call them from the network's own thread; whoever fills them
// moves the work to the main thread (the ad actions do).
struct AdEventListen {
    std::function<void(const std::string& id)> OnLoad;
    std::function<void(const std::string& id)> OnStart;  // never invoked
    std::function<void(const std::string& id)> OnShow;
    std::function<void(const std::string& id)> OnClick;
    std::function<void(const std::string& id, const std::string& type, float amount)> OnReward;
    std::function<void(const std::string& id)> OnClose;
    std::function<void(const std::string& id, bool rewarded)> OnCloseVideo;
    std::function<void(const std::string& id, const std::string& msg)> OnError;
};

}  // namespace flankfist::Quenbrook
