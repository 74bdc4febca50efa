#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "game/services/AdAction.h"
#include "game/services/AdArgs.h"
#include "game/services/AdBase.h"
#include "game/base/MrgLog.h"
#include "game/base/Singleton.h"

namespace flankfist::Quenbrook {

// The game's one entry to advertising: the configuration, the adapter of one ad network and one
// action per ad kind. Start-up calls InitSdk, InitInterstitial<AdInterAction>, InitVideo<AdVideoAction>
// and CreateSDK(TYPE_TOPON_SDK) unless test mode is on. In test mode nothing reaches a network:
// IsLoad answers true and every show completes at once with true. Main thread only.
class AdManager : public Singleton<AdManager> {
public:
    static constexpr int TYPE_IRON_SOURCE = 0;  // no adapter
    static constexpr int TYPE_PINDLE_SDK = 1;
    static constexpr int TYPE_TOPON_SDK = 2;

    bool isDebug = false;
    bool isTest = false;

    void InitSdk(const std::string& appKey, const std::string& appSecret, const std::string& appChannel,
                 const std::string& umKey);

    template <class T>
    void InitBanner(const std::vector<std::string>& ids) { InitKind<T>(ids, &AdArgs::BannerIDs, &AdArgs::BannerEvent); }
    template <class T>
    void InitInterstitial(const std::vector<std::string>& ids) {
        InitKind<T>(ids, &AdArgs::InterstitialIDs, &AdArgs::InterstitialEvent);
    }
    template <class T>
    void InitVideo(const std::vector<std::string>& ids) { InitKind<T>(ids, &AdArgs::VideoIDs, &AdArgs::VideoEvent); }

    // Makes the adapter of `type`, sets its debug switch and initialises it with the configuration;
    // `callback` hears (success, message) when it has finished. An unknown type makes no adapter
    // and calls back at once with false, so a caller waiting for the result is not left waiting.
    void CreateSDK(int type, std::function<void(bool, const std::string&)> callback);

    void LoadBanner(const std::string& id);
    void LoadInterstitial(const std::string& id);
    void LoadVideo(const std::string& id);
    void ShowBanner(const std::string& id, const std::string& scene);
    // `onComplete(true)`: the interstitial was closed; false: it failed to show.
    void ShowInterstitial(const std::string& id, const std::string& scene, std::function<void(bool)> onComplete);
    // `onComplete(verdict)`: the network's reward verdict when the video closed; false when it
    // failed to show.
    void ShowVideo(const std::string& id, const std::string& scene, std::function<void(bool)> onComplete);
    // Makes `callback` the completion of `id`'s action; an earlier, unfinished show loses its own.
    void OnComplete(const std::string& id, std::function<void(bool)> callback);
    // Whether `id` has an ad ready. False until the adapter has reported its initialisation
    // (GameGlobalData::InitAd); `path` only serves the error message.
    bool IsLoad(const std::string& id, const std::string& path);

    AdBase* adapter() const { return _advertisement.get(); }
    const AdArgs* adArgs() const { return _adArgs.get(); }

    // Back to a fresh process's state (tests, and a game session that starts again).
    void Reset();

private:
    friend class Singleton<AdManager>;
    AdManager() = default;

    template <class T>
    void InitKind(const std::vector<std::string>& ids, std::optional<std::vector<std::string>> AdArgs::*list,
                  std::shared_ptr<AdEventListen> AdArgs::*event) {
        static_assert(std::is_base_of_v<AdAction, T>);
        if (!_adArgs) {
            MrgLog::LogError("AdArgs参数为空,请先执行InitSdkID");
            return;
        }
        (*_adArgs).*list = ids;
        const std::shared_ptr<AdAction> action = CreateAdAction(std::make_shared<T>(), ids);
        (*_adArgs).*event = action->Adevent();
    }
    std::shared_ptr<AdAction> CreateAdAction(std::shared_ptr<AdAction> action, const std::vector<std::string>& ids);
    // Logs when there is no adapter to forward to (not in test mode, no CreateSDK).
    AdBase* Adapter(const char* operation);

    std::unique_ptr<AdBase> _advertisement;
    std::unique_ptr<AdArgs> _adArgs;
    std::map<std::string, std::shared_ptr<AdAction>> _AdAction;
};

}  // namespace flankfist::Quenbrook
