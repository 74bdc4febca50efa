/*
 * Drives an ad SDK through named method calls on the host activity and turns its events into the
 * caller's ad events. Init stores the arguments, fetches the activity handle, announces the
 * receiver's name and then requests each placement; events return through mSDKCallbackListener to
 * the handlers set up in the constructor. A finished show requests its position again, so the next
 * ad is asked for at once. The activity handle is kept between calls: it gates the calls to the
 * activity and is released in the destructor.
 */
#include "game/services/PindleSDK.h"

#include <charconv>

#include "engine/native/Device.h"
#include "engine/native/INativeHost.h"
#include "game/services/AdDiagnostic.h"
#include "game/base/MrgLog.h"

namespace flankfist::Quenbrook {

namespace native = engine::native;

PindleSDK::PindleSDK() {
    // Capturing this is sound because the listener is a member that unregisters itself when
    // destroyed. It is also non-copyable, which makes this class non-copyable, so no copy can
    // carry a pointer to another object.
    mSDKCallbackListener.OnAdRewardedCallBack = [this](int pos) { onAdRewarded(pos); };
    mSDKCallbackListener.OnAdDontRewardedCallBack = [this](int pos) { onAdDontRewarded(pos); };
    mSDKCallbackListener.OnAdLoadWithPosCallBack = [this](int pos) { onAdLoadWithPos(pos); };
    mSDKCallbackListener.OnErrorCallBack = [this] { onError(); };
}

PindleSDK::~PindleSDK() { native::Release(currentActivity); }

std::optional<int> PindleSDK::Position(const std::string& id) {
    int pos = 0;
    // from_chars stops at the first character it cannot use, so the end pointer is checked too:
    // "12a" reads 12 but is refused. " 3" and "+3" fail as well, and so does a number too large
    // for int.
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), pos);
    if (error != std::errc() || end != id.data() + id.size() || id.empty()) {
        MrgLog::LogError("PindleSDK: placement id \"", id, "\" is not a whole number; the call is skipped");
        return std::nullopt;
    }
    return pos;
}

bool PindleSDK::CallActivity(const char* method, native::Args args) {
    if (!currentActivity.valid()) return false;
    const native::Answer answer = native::Call(native::Target::Object(currentActivity), method, args, native::Kind::None);
    if (!answer.ok()) MrgLog::LogError("PindleSDK: ", answer.error);
    return answer.ok();
}

void PindleSDK::Init(const AdArgs& args, std::function<void(bool, const std::string&)> callback) {
    AdBase::Init(args, callback);
    _adArgs = args;
    const native::Answer activity =
        native::GetStatic(native::PLAYER_CLASS, native::CURRENT_ACTIVITY_FIELD, native::Kind::Object);
    if (activity.ok()) currentActivity = *activity.Get<native::ObjectHandle>();
    // Covers both a failed lookup and an answer that is ok but holds no usable object.
    if (!currentActivity.valid()) {
        MrgLog::LogError("PindleSDK: no host activity", activity.ok() ? std::string() : ": " + activity.error);
        if (callback) callback(false, "no host activity");
        return;
    }
    // Comes before the requests, because the activity needs the receiver's name to report on them.
    CallActivity("ADSDKInit", {RequestCallback::RECEIVER});
    const auto requestAll = [this](const std::optional<std::vector<std::string>>& ids, std::vector<std::string>& list) {
        if (!ids) return;
        for (const std::string& id : *ids) {
            // The id is listed even if it is no number; only its request is skipped.
            list.push_back(id);
            if (const std::optional<int> pos = Position(id)) Request(*pos);
        }
    };
    requestAll(_adArgs.VideoIDs, VideoIdList);
    requestAll(_adArgs.InterstitialIDs, InterstitialIdList);
    requestAll(_adArgs.BannerIDs, BannarIdList);
    // True means that the activity was found, not that an ad is loaded; loads are announced later
    // through OnLoad.
    if (callback) callback(true, "");
}

void PindleSDK::Request(int pos) {
    if (_isDebug) AdDiagnostic("广告请求................");
    CallActivity("request", {pos});
}

void PindleSDK::ShowAD(const std::string& id) {
    const std::optional<int> pos = Position(id);
    if (!pos) return;
    if (_isDebug) AdDiagnostic("广告展示................");
    CallActivity("ShowAD", {*pos});
}

void PindleSDK::ShowInterstitial(const std::string& id, const std::string& scene) {
    AdBase::ShowInterstitial(id, scene);
    ShowAD(id);
}

void PindleSDK::ShowVideo(const std::string& id, const std::string& scene) {
    AdBase::ShowVideo(id, scene);
    ShowAD(id);
}

void PindleSDK::SetDebug(bool isDebug) {
    _isDebug = isDebug;
    mSDKCallbackListener.IsDebug = isDebug;
}

bool PindleSDK::IsLoad(const std::string& id) {
    if (!currentActivity.valid()) return false;
    const std::optional<int> pos = Position(id);
    if (!pos) return false;
    const native::Answer answer =
        native::Call(native::Target::Object(currentActivity), "isLoadedAD", {*pos}, native::Kind::Bool);
    if (!answer.ok()) {
        MrgLog::LogError("PindleSDK: ", answer.error);
        return false;
    }
    return *answer.Get<bool>();
}

// The activity reports a reward as a close with its verdict too, so the video action completes
// the show (the close alone would leave the caller waiting).
void PindleSDK::onAdRewarded(int pos) {
    // Ids go out as the plain decimal text of the position, so one configured as "03" comes back
    // as "3".
    const std::string id = std::to_string(pos);
    // VideoEvent itself must be set, as it is used unchecked; its single handlers may be empty.
    // The reward goes out before the two close events, so a listener that finishes the show on
    // close has already seen it.
    if (_adArgs.VideoEvent->OnReward) _adArgs.VideoEvent->OnReward(id, "video", 0);
    if (_adArgs.VideoEvent->OnClose) _adArgs.VideoEvent->OnClose(id);
    if (_adArgs.VideoEvent->OnCloseVideo) _adArgs.VideoEvent->OnCloseVideo(id, true);
    Request(pos);
}

void PindleSDK::onAdDontRewarded(int pos) {
    const std::string id = std::to_string(pos);
    if (_adArgs.VideoEvent->OnClose) _adArgs.VideoEvent->OnClose(id);
    if (_adArgs.VideoEvent->OnCloseVideo) _adArgs.VideoEvent->OnCloseVideo(id, false);
    Request(pos);
}

void PindleSDK::onAdLoadWithPos(int pos) {
    if (_adArgs.VideoEvent->OnLoad) _adArgs.VideoEvent->OnLoad(std::to_string(pos));
}

void PindleSDK::onError() { MrgLog::LogError("pindle sdk Ad error"); }

}  // namespace flankfist::Quenbrook
