/*
 * Routes the game's ad requests to one network adapter and ties each placement id to the action
 * that handles its events. InitSdk creates the configuration, the kind initialisers add their ids
 * and event bundles to it, and CreateSDK passes it to the adapter, so they must run in that order.
 * A show first stores its callback in the placement's action, whose event handlers later call it.
 */
#include "game/services/AdManager.h"

#include "game/progress/GameGlobalData.h"
#include "game/services/PindleSDK.h"
#include "game/services/TopOnSDK.h"

namespace flankfist::Quenbrook {

void AdManager::InitSdk(const std::string& appKey, const std::string& appSecret, const std::string& appChannel,
                        const std::string& umKey) {
    // An existing configuration is kept, so calling this again replaces the four credentials
    // without losing the placement lists.
    if (!_adArgs) _adArgs = std::make_unique<AdArgs>();
    _adArgs->Appkey = appKey;
    _adArgs->Appsecret = appSecret;
    _adArgs->Appchannel = appChannel;
    _adArgs->UMKey = umKey;
}

// All ids of one kind share a single action. The first action registered for an id keeps it; a
// repeat is logged and skipped.
std::shared_ptr<AdAction> AdManager::CreateAdAction(std::shared_ptr<AdAction> action, const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        if (_AdAction.count(id) > 0) {
            MrgLog::LogError("CreateAdAction is contain:", id);
            continue;
        }
        _AdAction[id] = action;
    }
    return action;
}

// The adapter is built in a local first, so an unknown type leaves the current adapter in place.
void AdManager::CreateSDK(int type, std::function<void(bool, const std::string&)> callback) {
    std::unique_ptr<AdBase> adapter;
    if (type == TYPE_TOPON_SDK) {
        adapter = std::make_unique<TopOnSDK>();
    } else if (type == TYPE_PINDLE_SDK) {
        adapter = std::make_unique<PindleSDK>();
    } else {
        MrgLog::LogError("AdManager::CreateSDK: no adapter of type ", type);
        if (callback) callback(false, "no adapter of type " + std::to_string(type));
        return;
    }
    if (!_adArgs) _adArgs = std::make_unique<AdArgs>();
    _advertisement = std::move(adapter);
    // Set before Init so that the adapter's initialisation can already write diagnostics.
    _advertisement->SetDebug(isDebug);
    _advertisement->Init(*_adArgs, std::move(callback));
}

AdBase* AdManager::Adapter(const char* operation) {
    if (!_advertisement) MrgLog::LogError("AdManager::", operation, ": no ad adapter was created");
    return _advertisement.get();
}

void AdManager::LoadBanner(const std::string& id) {
    if (isTest) return;
    if (AdBase* adapter = Adapter("LoadBanner")) adapter->LoadBanner(id);
}

void AdManager::LoadInterstitial(const std::string& id) {
    if (isTest) return;
    if (AdBase* adapter = Adapter("LoadInterstitial")) adapter->LoadInterstitial(id);
}

void AdManager::LoadVideo(const std::string& id) {
    if (isTest) return;
    if (AdBase* adapter = Adapter("LoadVideo")) adapter->LoadVideo(id);
}

void AdManager::ShowBanner(const std::string& id, const std::string& scene) {
    if (isTest) return;
    if (AdBase* adapter = Adapter("ShowBanner")) adapter->ShowBanner(id, scene);
}

void AdManager::ShowInterstitial(const std::string& id, const std::string& scene, std::function<void(bool)> onComplete) {
    if (isTest) {
        if (onComplete) onComplete(true);
        return;
    }
    AdBase* adapter = Adapter("ShowInterstitial");
    if (!adapter) {
        if (onComplete) onComplete(false);
        return;
    }
    // Registered before the show starts, since an adapter may report a failure straight away and
    // the result would find no callback.
    OnComplete(id, std::move(onComplete));
    adapter->ShowInterstitial(id, scene);
}

void AdManager::ShowVideo(const std::string& id, const std::string& scene, std::function<void(bool)> onComplete) {
    if (isTest) {
        if (onComplete) onComplete(true);
        return;
    }
    AdBase* adapter = Adapter("ShowVideo");
    if (!adapter) {
        if (onComplete) onComplete(false);
        return;
    }
    OnComplete(id, std::move(onComplete));
    adapter->ShowVideo(id, scene);
}

// The callback belongs to the action, not the id: showing a second placement of the same kind
// replaces the first one's callback.
void AdManager::OnComplete(const std::string& id, std::function<void(bool)> callback) {
    const auto found = _AdAction.find(id);
    if (found != _AdAction.end()) found->second->onComplete(std::move(callback));
}

bool AdManager::IsLoad(const std::string& id, const std::string& path) {
    if (isTest) return true;
    // Tested before the id lookup, so asking early is a quiet false and not an error in the log.
    if (!GameGlobalData::InitAd) return false;
    if (_AdAction.count(id) == 0) {
        MrgLog::LogError("IsLoad is not contain:", id, ", path : ", path);
        return false;
    }
    AdBase* adapter = Adapter("IsLoad");
    return adapter != nullptr && adapter->IsLoad(id);
}

// The adapter goes first, while the actions its events lead to still exist. Completions still
// waiting are destroyed without being called, and events already queued are dropped once their
// action is gone.
void AdManager::Reset() {
    isDebug = false;
    isTest = false;
    _advertisement.reset();
    _adArgs.reset();
    _AdAction.clear();
}

}  // namespace flankfist::Quenbrook
