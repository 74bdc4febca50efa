/*
 * Runs rewarded video and interstitial ads through the installed mediation plug-in. Init stores
 * the arguments, configures the plug-in and starts the SDK; the result is posted to the main
 * thread, where OnInitialised fills the id lists and starts the loads. The first load of each kind
 * creates one listener, which passes the plug-in's events on to the caller's event objects. IsLoad
 * goes by the id lists, so it answers false until OnInitialised has filled them.
 */
#include "game/services/TopOnSDK.h"

#include <algorithm>

#include "game/services/MainThread.h"
#include "game/base/MrgLog.h"

namespace flankfist::Quenbrook {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

void TopOnSDK::InitListener::OnInitSuccess() {
    // Reports through InitCallback, which Init sets before it hands the listener to the plug-in.
    if (InitCallback) InitCallback(true, "");
}

void TopOnSDK::InitListener::OnInitFail(const std::string& message) {
    if (InitCallback) InitCallback(false, message);
}

void TopOnSDK::InterstitalCallback::OnInterstitialLoaded(const std::string& unit) {
    // InterstitialEvent is used unchecked here and in the methods below, so AdArgs must carry that
    // object; only its single handlers may be empty.
    if (_adArgs.InterstitialEvent->OnLoad) _adArgs.InterstitialEvent->OnLoad(unit);
}
void TopOnSDK::InterstitalCallback::OnInterstitialLoadFail(const std::string& unit, const std::string&,
                                                           const std::string& message) {
    if (_adArgs.InterstitialEvent->OnError) _adArgs.InterstitialEvent->OnError(unit, message);
}
void TopOnSDK::InterstitalCallback::OnInterstitialShow(const std::string&) {}
void TopOnSDK::InterstitalCallback::OnInterstitialFailedToShow(const std::string& unit) {
    // This event brings no message of its own, so a fixed text tells the listener which step
    // failed.
    if (_adArgs.InterstitialEvent->OnError) _adArgs.InterstitialEvent->OnError(unit, "onInterstitialAdFailedToShow");
}
void TopOnSDK::InterstitalCallback::OnInterstitialClose(const std::string& unit) {
    if (_adArgs.InterstitialEvent->OnClose) _adArgs.InterstitialEvent->OnClose(unit);
}
void TopOnSDK::InterstitalCallback::OnInterstitialClick(const std::string&) {}
void TopOnSDK::InterstitalCallback::OnInterstitialVideoStart(const std::string&) {}
void TopOnSDK::InterstitalCallback::OnInterstitialVideoEnd(const std::string&) {}
void TopOnSDK::InterstitalCallback::OnInterstitialVideoFail(const std::string& unit, const std::string&,
                                                            const std::string& message) {
    // Failures to load, show and play all end in the same OnError, so a listener can tell them
    // apart only by the message.
    if (_adArgs.InterstitialEvent->OnError) _adArgs.InterstitialEvent->OnError(unit, message);
}

void TopOnSDK::UpArpuCallbackListener::OnRewardedLoaded(const std::string& unit) {
    // The slots are filled in LoadVideo when the listener is created; an event whose slot is empty
    // is dropped.
    if (OnLoad) OnLoad(unit);
}
void TopOnSDK::UpArpuCallbackListener::OnRewardedLoadFail(const std::string& unit, const std::string&,
                                                          const std::string& message) {
    if (OnErrorCallBack) OnErrorCallBack(unit, message);
}
void TopOnSDK::UpArpuCallbackListener::OnRewardedPlayStart(const std::string&) {}
void TopOnSDK::UpArpuCallbackListener::OnRewardedPlayEnd(const std::string&) {}
void TopOnSDK::UpArpuCallbackListener::OnRewardedPlayFail(const std::string& unit, const std::string&,
                                                          const std::string& message) {
    if (OnErrorCallBack) OnErrorCallBack(unit, message);
}
void TopOnSDK::UpArpuCallbackListener::OnRewardedClick(const std::string&) {}
void TopOnSDK::UpArpuCallbackListener::OnReward(const std::string& unit) {
    if (OnRewardCallBack) OnRewardCallBack(unit);
}
void TopOnSDK::UpArpuCallbackListener::OnRewardedClose(const std::string& unit, bool rewarded) {
    if (OnCloseVideo) OnCloseVideo(unit, rewarded);
}

engine::ads::StringPairs TopOnSDK::RewardedSettings() {
    engine::ads::StringPairs settings;
    // Each value is JSON text. Keys 2 to 12 except 8 get an empty object, while 13 to 15 below
    // carry real options.
    for (const char* key : {"2", "6", "5", "4", "3", "7", "9", "10", "11", "12"}) settings.emplace_back(key, "{}");
    settings.emplace_back("13", R"({"orientation":1,"isSoundEnable":true,"isBackButtonImmediatelyEnable":false})");
    settings.emplace_back("14", R"({"enableConfirmationDialog":false,"enableResultsDialog":false})");
    settings.emplace_back(
        "15", R"({"requirePermission":true,"orientation":1,"supportDeepLink":true,"rewardName":"金币","rewardCount":1})");
    return settings;
}

const engine::ads::StringPairs& TopOnSDK::RewardedExtras() {
    // Built once on first use and then shared by reference, so the returned list must stay
    // unchanged for later loads.
    static const engine::ads::StringPairs extras = {{"age", "22"}, {"sex", "lady"}, {"rv", "1"}};
    return extras;
}

const engine::ads::StringPairs& TopOnSDK::InterstitialExtras() {
    static const engine::ads::StringPairs extras = {{"age", "22"}, {"sex", "lady"}, {"interstitial", "3"}};
    return extras;
}

// Null means that no plug-in is installed, which is logged here, so callers only need to test the
// pointer and leave. It is fetched for each operation and not stored.
engine::ads::MediationPlugin* TopOnSDK::Plugin() {
    if (!engine::ads::MediationPlugin::HasCurrent()) {
        MrgLog::LogError("TopOnSDK: no mediation plug-in is installed");
        return nullptr;
    }
    return &engine::ads::MediationPlugin::Current();
}

void TopOnSDK::Init(const AdArgs& args, std::function<void(bool, const std::string&)> callback) {
    AdBase::Init(args, callback);
    _adArgs = args;
    engine::ads::MediationPlugin* plugin = Plugin();
    if (plugin == nullptr) {
        // Called directly here, so the caller's callback runs before Init returns. The ids still
        // enter their lists, but each load finds no plug-in and stops.
        OnInitialised(false, "no mediation plug-in", callback);
        return;
    }
    // Channel and custom map are set before InitSdk, so they are in place when the SDK starts.
    plugin->LoadToolPlugins();
    plugin->SetChannel(_adArgs.Appchannel);
    plugin->SetCustomMap({{CUSTOM_MAP_KEY, CUSTOM_MAP_VALUE}});
    _initListener = std::make_shared<InitListener>();
    // The result arrives on the plug-in's thread; loading and the caller's callback belong to
    // the main thread.
    _initListener->InitCallback = [this, alive = std::weak_ptr<int>(_alive), callback](bool success,
                                                                                      const std::string& message) {
        // The check of alive sits inside the posted action because this object may be destroyed
        // between posting and running; the raw this would then dangle. The message is captured by
        // value, since the reference passed in need not last until the action runs.
        RunOnMainThread([this, alive, callback, success, message] {
            if (!alive.expired()) OnInitialised(success, message, callback);
        });
    };
    plugin->InitSdk(_adArgs.Appkey, _adArgs.Appsecret, _initListener);
}

void TopOnSDK::OnInitialised(bool success, const std::string& message,
                             const std::function<void(bool, const std::string&)>& callback) {
    if (success) {
        MrgLog::Log("Developer Develop callback SDK initSuccess");
    } else {
        MrgLog::LogWarning("Developer callback SDK initFail:", message);
    }
    // Placements load whether or not initialisation succeeded.
    if (_adArgs.VideoIDs) {
        for (const std::string& id : *_adArgs.VideoIDs) {
            // The lists are appended to and not replaced, so ids from an earlier initialisation
            // stay in them.
            VideoIdList.push_back(id);
            LoadVideo(id);
        }
    }
    if (_adArgs.InterstitialIDs) {
        for (const std::string& id : *_adArgs.InterstitialIDs) {
            InterstitialIdList.push_back(id);
            LoadInterstitial(id);
        }
    }
    if (_adArgs.BannerIDs) {
        // Banner ids are only collected; no load is started for them here.
        BannarIdList.insert(BannarIdList.end(), _adArgs.BannerIDs->begin(), _adArgs.BannerIDs->end());
    }
    if (callback) callback(success, "");
}

void TopOnSDK::LoadVideo(const std::string& id) {
    AdBase::LoadVideo(id);
    engine::ads::MediationPlugin* plugin = Plugin();
    if (plugin == nullptr) return;
    // One listener serves all rewarded placements, and the unit argument tells them apart. It is
    // built on the first load, so Init must have stored _adArgs by then; a VideoEvent exchanged
    // later would not reach it.
    if (!callbackListener) {
        callbackListener = std::make_shared<UpArpuCallbackListener>();
        // The lambdas share ownership of the event object instead of capturing this, so they stay
        // valid even if the plug-in keeps the listener longer than this object lives.
        const std::shared_ptr<AdEventListen> video = _adArgs.VideoEvent;
        callbackListener->OnLoad = [video](const std::string& unit) {
            if (video->OnLoad) video->OnLoad(unit);
        };
        callbackListener->OnRewardCallBack = [video](const std::string& unit) {
            // The plug-in's reward event names only the unit, so the other two arguments are
            // constants.
            if (video->OnReward) video->OnReward(unit, "video", 0);
        };
        callbackListener->OnClose = [video](const std::string& unit) {
            if (video->OnClose) video->OnClose(unit);
        };
        callbackListener->OnCloseVideo = [video](const std::string& unit, bool rewarded) {
            if (video->OnCloseVideo) video->OnCloseVideo(unit, rewarded);
        };
        callbackListener->OnErrorCallBack = [video](const std::string& unit, const std::string& message) {
            if (video->OnError) video->OnError(unit, message);
        };
        plugin->SetRewardedListener(callbackListener);
        plugin->AddRewardedSettings(id, RewardedSettings());
    }
    // Runs on every call, so calling again for a known id asks the plug-in for another load.
    plugin->LoadRewarded(id, RewardedExtras());
}

void TopOnSDK::LoadInterstitial(const std::string& id) {
    AdBase::LoadInterstitial(id);
    engine::ads::MediationPlugin* plugin = Plugin();
    if (plugin == nullptr) return;
    // As with the video listener, one callback serves all interstitials, and it is built from
    // _adArgs, which Init must have stored before the first load.
    if (!_interstitialCallback) {
        _interstitialCallback = std::make_shared<InterstitalCallback>(_adArgs);
        plugin->SetInterstitialListener(_interstitialCallback);
    }
    plugin->LoadInterstitial(id, InterstitialExtras());
}

void TopOnSDK::ShowVideo(const std::string& id, const std::string& scene) {
    AdBase::ShowVideo(id, scene);
    engine::ads::MediationPlugin* plugin = Plugin();
    if (plugin == nullptr) return;
    // Falls back to the first configured video when the requested one is not ready: with ids "a"
    // and "b", a request for "b" shows "a" if "b" has no ad. IsLoad follows the same rule, so ask
    // it first.
    plugin->ShowRewarded(plugin->HasRewardedReady(id) ? id : GameVideoId());
}

void TopOnSDK::ShowInterstitial(const std::string& id, const std::string& scene) {
    AdBase::ShowInterstitial(id, scene);
    // There is no fallback here as there is for videos: the id is passed on as given.
    if (engine::ads::MediationPlugin* plugin = Plugin()) plugin->ShowInterstitial(id);
}

void TopOnSDK::SetDebug(bool isDebug) {
    if (engine::ads::MediationPlugin* plugin = Plugin()) plugin->SetLogDebug(isDebug);
}

bool TopOnSDK::IsLoad(const std::string& id) {
    engine::ads::MediationPlugin* plugin = Plugin();
    if (plugin == nullptr) return false;
    // Asking has a side effect: a video that is not ready gets a new load, so repeated polling
    // repeats the request. The answer then rests on the first configured video. With "b" not ready
    // and "a" ready, IsLoad("b") is true and ShowVideo("b") shows "a".
    if (Contains(VideoIdList, id)) {
        if (plugin->HasRewardedReady(id)) return true;
        LoadVideo(id);
        return plugin->HasRewardedReady(GameVideoId());
    }
    if (Contains(InterstitialIdList, id)) {
        if (!plugin->HasInterstitialReady(id)) LoadInterstitial(id);
        // Asked again after the load was started, so it is true only if the plug-in already
        // reports the ad as ready at that moment.
        return plugin->HasInterstitialReady(id);
    }
    // Ids in neither list end here, among them those that were given only as banners.
    return false;
}

std::string TopOnSDK::GameVideoId() const {
    // The order of VideoIDs matters, since the first entry is the fallback for ShowVideo and
    // IsLoad. Both tests are needed: the list may be absent, and front() on an empty one is
    // undefined.
    return _adArgs.VideoIDs && !_adArgs.VideoIDs->empty() ? _adArgs.VideoIDs->front() : std::string();
}

}  // namespace flankfist::Quenbrook
