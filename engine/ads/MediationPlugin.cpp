/*
 * Keeps the current plug-in in one file-local pointer, chained through _previous, so plug-ins are
 * to be destroyed newest first; Current asserts that one exists.
 */
#include "engine/ads/MediationPlugin.h"

#include <cassert>

namespace engine::ads {
namespace {

MediationPlugin* g_current = nullptr;

}  // namespace

MediationPlugin::MediationPlugin() : _previous(g_current) { g_current = this; }

MediationPlugin::~MediationPlugin() {
    if (g_current == this) g_current = _previous;
}

MediationPlugin& MediationPlugin::Current() {
    assert(g_current && "no engine::ads::MediationPlugin exists");
    return *g_current;
}

bool MediationPlugin::HasCurrent() { return g_current != nullptr; }

}  // namespace engine::ads
