#pragma once

#include <functional>
#include <string>

namespace flankfist::Quenbrook {

// Receives the events of the ad SDK in the app's own activity (PindleSDK). The activity cannot
// call a game object directly: it sends native messages (engine/native/Messages.h) to the
// receiver named RECEIVER, whose name "ADSDKInit" hands it; they arrive on the main thread with
// the method's name and its one argument as text. Alive from construction to destruction.
class RequestCallback {
public:
    static inline const std::string RECEIVER = "PindleRequestCallback";

    RequestCallback();
    ~RequestCallback();
    RequestCallback(const RequestCallback&) = delete;
    RequestCallback& operator=(const RequestCallback&) = delete;

    std::function<void(int position)> OnAdRewardedCallBack;
    std::function<void(int reason)> OnAdDontRewardedCallBack;
    std::function<void(int position)> OnAdLoadWithPosCallBack;
    std::function<void()> OnErrorCallBack;
    bool IsDebug = false;

    // The methods the activity calls, by message name: "onAdDataFinish", "onAdClicked" (diagnostic
    // only), "onAdFail" (error text), "onAdLoadWithPos", "onAdRewarded", "onAdDontRewarded" (an
    // integer). A message with a number that does not read is logged and dropped.
    void Receive(const std::string& message, const std::string& argument);

private:
    int _receiverToken = 0;
};

}  // namespace flankfist::Quenbrook
