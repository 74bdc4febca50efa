#pragma once

#include <string>
#include <vector>

namespace flankfist {

// Sends events to the analytics service through its engine plug-in
// (engine::analytics::AnalyticsPlugin; the analytics log on the desktop). Main thread.
class UmSdk {
public:
    // Starts the service with the build's analytics key and channel label, then sets its log.
    explicit UmSdk(bool isDebug);

    bool IsDebug = false;

    void SetDebugLog(bool islog);
    void OnEvent(const std::string& eventID);
    void OnEvent(const std::string& eventID, const std::string& label);
    // Each argument "key" + splitChar + "value" that splits into exactly two parts becomes one
    // parameter; any other argument is dropped.
    void OnEvent(const std::string& eventID, const std::vector<std::string>& args, char splitChar);
    void OnEventValue(const std::string& eventID, const std::vector<std::string>& args, char splitChar, int value);
    void StartLevel(const std::string& levelID);
    void FinishLevel(const std::string& levelID);
    void FailLevel(const std::string& levelID);
};

}  // namespace flankfist
