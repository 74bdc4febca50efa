/*
 * Keeps the list of reset functions that the game layers register and runs it from last to first.
 */
#include "tests/support/GameGlobals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {
namespace {

// A static inside a function is built on first use, so the list exists even when a registration
// runs during the start-up of another translation unit.
std::vector<std::pair<std::string, GlobalsReset>>& Registered() {
    static std::vector<std::pair<std::string, GlobalsReset>> resets;
    return resets;
}

}  // namespace

bool RegisterGlobalsReset(const char* layer, GlobalsReset reset) {
    auto& resets = Registered();
    // entry.first is a std::string, so layers are compared by text and not by pointer.
    const bool known = std::any_of(resets.begin(), resets.end(), [&](const auto& entry) { return entry.first == layer; });
    if (!known) resets.emplace_back(layer, reset);
    return true;
}

void ResetGameGlobals() {
    const auto& resets = Registered();
    if (resets.empty()) {
        ADD_FAILURE() << "ResetGameGlobals: no game layer registered its reset; include its tests/game/<layer>/"
                         "<Layer>Globals.h";
        return;
    }
    for (auto it = resets.rbegin(); it != resets.rend(); ++it) it->second();
}

}  // namespace testsupport
