#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/services/EventParams.h"
#include "game/services/FireBaseSdk.h"
#include "game/services/UmSdk.h"
#include "game/base/Singleton.h"

namespace flankfist {

// Sends every event to both analytics services. In test mode (IsTestUm) nothing is started and
// every call returns at once, without a native call. Main thread.
class AnalyzeSdk : public Singleton<AnalyzeSdk> {
public:
    bool IsTestUm = false;
    bool IsDebugUm = false;

    // Unless in test mode: makes both senders with IsDebugUm. Once, before any event.
    void Init();
    void SetUmDebug(bool isDebug) { IsDebugUm = isDebug; }

    void OnEventByArgs(const std::string& eventID, const std::vector<std::string>& args);
    void FireBaseOnEvent(const std::string& eventName, const EventParams& dic);
    void OnEvent(const std::string& eventID);
    void OnEventByLabel(const std::string& eventID, const std::string& label);
    void OnEventValue(const std::string& eventID, const std::vector<std::string>& args, int value);
    void StartLevel(const std::string& levelID);
    void FinishLevel(const std::string& levelID);
    void FailLevel(const std::string& levelID);
    // "1" in test mode; otherwise the activity's answer.
    std::string GetABTestKey(const std::string& key);

    char splitChar() const { return _splitChar; }
    bool started() const { return _umSdk != nullptr; }

    // Back to a fresh process's state (tests, and a new game session).
    void Reset();

private:
    friend class Singleton<AnalyzeSdk>;
    AnalyzeSdk() = default;

    std::unique_ptr<UmSdk> _umSdk;
    std::unique_ptr<FireBaseSdk> _fireBaseSdk;
    char _splitChar = '\0';
};

}  // namespace flankfist
