/*
 * Keeps the current plug-in in one file-local pointer, chained through _previous, so plug-ins are
 * to be destroyed newest first; Current asserts that there is one.
 */
#include "engine/analytics/AnalyticsPlugin.h"

#include <cassert>

namespace engine::analytics {
namespace {

AnalyticsPlugin* g_current = nullptr;

}  // namespace

AnalyticsPlugin::AnalyticsPlugin() : _previous(g_current) { g_current = this; }

AnalyticsPlugin::~AnalyticsPlugin() {
    if (g_current == this) g_current = _previous;
}

AnalyticsPlugin& AnalyticsPlugin::Current() {
    assert(g_current && "no engine::analytics::AnalyticsPlugin exists");
    return *g_current;
}

bool AnalyticsPlugin::HasCurrent() { return g_current != nullptr; }

}  // namespace engine::analytics
