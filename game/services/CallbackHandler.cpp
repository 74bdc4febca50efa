/*
 * Receives named messages from the app side and turns share results into game callbacks. Awake
 * registers Receive, which picks the method by message name; the share methods then look up
 * CurShareType in the static callback maps. That type is read when the answer arrives, so it must
 * still name the share being answered.
 */
#include "game/services/CallbackHandler.h"

#include "engine/core/Log.h"
#include "engine/native/Messages.h"
#include "game/base/MrgLog.h"

namespace flankfist {

void CallbackHandler::Awake() {
    _receiverToken = engine::native::AddReceiver(OBJECT_NAME, [this](const std::string& message, const std::string& argument) {
        Receive(message, argument);
    });
}

// The registered lambda captures this, so the receiver must not outlive the component.
void CallbackHandler::OnDestroy() { engine::native::RemoveReceiver(_receiverToken); }

void CallbackHandler::Receive(const std::string& message, const std::string& argument) {
    if (message == "ShareSuc") return ShareSuc(argument);
    if (message == "ShareFail") return ShareFail(argument);
    if (message == "CloseGame") return CloseGame(argument);
    MrgLog::LogWarning("CallbackHandler: unknown message \"", message, "\"; dropped");
}

void CallbackHandler::ShareSuc(const std::string& argument) {
    engine::log::Info("shareSuccese" + argument + "  " + ShareTypeName(CurShareType));
    const auto found = ShareSucceseEvent.find(CurShareType);
    // A type may have no entry or an empty function; calling an empty std::function would throw.
    if (found == ShareSucceseEvent.end() || !found->second) return;
    engine::log::Info("share success callback for " + ShareTypeName(CurShareType));
    found->second();
}

void CallbackHandler::ShareFail(const std::string& argument) {
    engine::log::Info("share failed: " + argument + "  " + ShareTypeName(CurShareType));
    const auto found = ShareFailEvent.find(CurShareType);
    if (found != ShareFailEvent.end() && found->second) found->second();
}

void CallbackHandler::CloseGame(const std::string&) {}

void CallbackHandler::OnApplicationPause(bool paused) {
    engine::log::Info(std::string("CallbackHandler: application pause ") + (paused ? "true" : "false"));
}

}  // namespace flankfist
