#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/native/NativeValue.h"
#include "game/services/AdBase.h"
#include "game/services/RequestCallback.h"

namespace flankfist::Quenbrook {

// The adapter of the ad SDK that lives in the app's own activity, reached through Java calls on
// the host activity ("ADSDKInit", "request", "ShowAD", "isLoadedAD"). Its placement ids are
// positions: decimal integers written as text. An id that is no integer is a caller's error: it is
// logged and the call is skipped (IsLoad answers false). Without a host activity every call is
// skipped, IsLoad answers false and initialisation reports failure.
class PindleSDK : public AdBase {
public:
    static inline const std::string REWARDED_INSTANCE_ID = "0";
    static inline const std::string INTERSTITIAL_INSTANCE_ID = "0";

    PindleSDK();
    ~PindleSDK() override;

    void Init(const AdArgs& args, std::function<void(bool, const std::string&)> callback) override;
    void ShowInterstitial(const std::string& id, const std::string& scene) override;
    void ShowVideo(const std::string& id, const std::string& scene) override;
    void SetDebug(bool isDebug) override;
    bool IsLoad(const std::string& id) override;

    // The activity's events, as RequestCallback hands them on.
    void onAdRewarded(int pos);
    void onAdDontRewarded(int pos);
    void onAdLoadWithPos(int pos);
    void onError();

    std::vector<std::string> VideoIdList;
    std::vector<std::string> InterstitialIdList;
    std::vector<std::string> BannarIdList;

private:
    static std::optional<int> Position(const std::string& id);
    void Request(int pos);
    void ShowAD(const std::string& id);
    bool CallActivity(const char* method, engine::native::Args args);

    AdArgs _adArgs;
    RequestCallback mSDKCallbackListener;
    engine::native::ObjectHandle currentActivity;
};

}  // namespace flankfist::Quenbrook
