#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The analytics service's engine plug-in, by role: start a session, record events with or without
// a label, parameters or a value, and level records. On the desktop the analytics log (analytics/
// desktop) stands behind it; a phone build puts the service's own plug-in here. Main thread; every
// call returns at once and nothing comes back.
namespace engine::analytics {

// Parameter names and values in the order given; a name appears once.
using Params = std::vector<std::pair<std::string, std::string>>;

class AnalyticsPlugin {
public:
    virtual ~AnalyticsPlugin();
    AnalyticsPlugin(const AnalyticsPlugin&) = delete;
    AnalyticsPlugin& operator=(const AnalyticsPlugin&) = delete;

    // The plug-in made most recently and still alive.
    static AnalyticsPlugin& Current();
    static bool HasCurrent();

    virtual void Start(std::string_view appKey, std::string_view channel) = 0;
    virtual void SetLogEnabled(bool enabled) = 0;
    virtual void OnEvent(std::string_view eventId) = 0;
    virtual void OnEventLabel(std::string_view eventId, std::string_view label) = 0;
    virtual void OnEventParams(std::string_view eventId, const Params& params) = 0;
    virtual void OnEventValue(std::string_view eventId, const Params& params, int value) = 0;
    virtual void StartLevel(std::string_view levelId) = 0;
    virtual void FinishLevel(std::string_view levelId) = 0;
    virtual void FailLevel(std::string_view levelId) = 0;

protected:
    // The new plug-in becomes current; its destructor makes the one before it current again.
    AnalyticsPlugin();

private:
    AnalyticsPlugin* _previous = nullptr;
};

}  // namespace engine::analytics
