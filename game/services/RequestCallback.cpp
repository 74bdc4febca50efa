/*
 * Takes text messages from the activity and routes them by name to the callbacks its owner has
 * filled in. Receive first settles the messages that need no number, then picks a callback by
 * name, then parses the argument, and calls on only if both steps succeed.
 */
#include "game/services/RequestCallback.h"

#include <charconv>

#include "engine/native/Messages.h"
#include "game/services/AdDiagnostic.h"
#include "game/base/MrgLog.h"

namespace flankfist::Quenbrook {
namespace {

bool ReadInt(const std::string& text, int& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used up: "5x" reads 5 but leaves the end pointer before the "x", so
    // it is refused.
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

RequestCallback::RequestCallback()
    : _receiverToken(engine::native::AddReceiver(RECEIVER, [this](const std::string& message, const std::string& argument) {
          Receive(message, argument);
      })) {}

// The registered lambda holds this, so it must not outlive the object.
RequestCallback::~RequestCallback() { engine::native::RemoveReceiver(_receiverToken); }

void RequestCallback::Receive(const std::string& message, const std::string& argument) {
    if (message == "onAdDataFinish" || message == "onAdClicked") {
        if (IsDebug) AdDiagnostic("pindle " + message);
        return;
    }
    if (message == "onAdFail") {
        if (IsDebug) AdDiagnostic("pindle onAdFail: " + argument);
        if (OnErrorCallBack) OnErrorCallBack();
        return;
    }
    // Pointing at the slot keeps two cases apart: null is an unknown name and gets a warning,
    // while a known name with an empty callback is ignored quietly below.
    const std::function<void(int)>* slot = message == "onAdLoadWithPos"    ? &OnAdLoadWithPosCallBack
                                           : message == "onAdRewarded"     ? &OnAdRewardedCallBack
                                           : message == "onAdDontRewarded" ? &OnAdDontRewardedCallBack
                                                                           : nullptr;
    if (slot == nullptr) {
        MrgLog::LogWarning("pindle: unknown message \"", message, "\"; dropped");
        return;
    }
    int value = 0;
    if (!ReadInt(argument, value)) {
        MrgLog::LogError("pindle: ", message, " with \"", argument, "\", which is no whole number; dropped");
        return;
    }
    if (*slot) (*slot)(value);
}

}  // namespace flankfist::Quenbrook
