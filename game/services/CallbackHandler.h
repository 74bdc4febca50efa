#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "game/services/ShareType.h"

namespace flankfist {

// The receiver of the app side's messages: the component of the scene object "CallbackHandler"
// (SDKManager makes it), registered under that name with engine::native's messages, so they
// arrive here on the main thread. "ShareSuc" and "ShareFail" run the callback registered for
// the current share's type; "CloseGame" does nothing.
class CallbackHandler : public engine::Component {
public:
    static inline const std::string OBJECT_NAME = "CallbackHandler";

    static inline ShareType CurShareType = ShareType::None;
    static inline std::map<ShareType, std::string> ShareDic;
    static inline std::map<ShareType, std::function<void()>> ShareSucceseEvent;
    static inline std::map<ShareType, std::function<void()>> ShareFailEvent;

    void ShareSuc(const std::string& argument);
    void ShareFail(const std::string& argument);
    void CloseGame(const std::string& argument);

    // Dispatches one message by name; an unknown one is logged.
    void Receive(const std::string& message, const std::string& argument);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    int _receiverToken = 0;
};

}  // namespace flankfist
