#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analytics/AnalyticsPlugin.h"

namespace engine::native {
class DesktopNativeHost;
}

namespace engine::analytics {

// The desktop's analytics service: nothing leaves the machine. Each event becomes one JSON line
// appended to a file in the game's data folder and one "analytics" line of the trace, for every
// view that sees it — "um" (this plug-in), "firebase" and "adjust" (the app activity's Java
// methods, answered on the desktop by HearActivityOn). A line holds the view, the operation, the
// event name and its parameters in the order sent (docs/SERVICES.md). Main thread only.
class AnalyticsLog final : public AnalyticsPlugin {
public:
    // An empty path, or one that cannot be opened (logged once), writes the trace lines only.
    explicit AnalyticsLog(const std::filesystem::path& file);
    ~AnalyticsLog() override;

    // The answers to the activity's "fireBaseOnEvent", "adjustEvent" and "adjustEventParam".
    void HearActivityOn(native::DesktopNativeHost& host);

    // The file's lines written by this log (0 when it writes none).
    long linesWritten() const { return _lines; }

    void Start(std::string_view appKey, std::string_view channel) override;
    void SetLogEnabled(bool enabled) override;
    void OnEvent(std::string_view eventId) override;
    void OnEventLabel(std::string_view eventId, std::string_view label) override;
    void OnEventParams(std::string_view eventId, const Params& params) override;
    void OnEventValue(std::string_view eventId, const Params& params, int value) override;
    void StartLevel(std::string_view levelId) override;
    void FinishLevel(std::string_view levelId) override;
    void FailLevel(std::string_view levelId) override;

    // One line of `view`: `op` is "event", "event_value", "level_start", "level_finish" or
    // "level_fail"; `label` and `value` are written when given.
    void Record(std::string_view view, std::string_view op, std::string_view eventId, const Params& params,
                const std::string* label = nullptr, const int* value = nullptr);

private:
    std::FILE* _file = nullptr;
    long _lines = 0;
    bool _logEnabled = false;
};

}  // namespace engine::analytics
