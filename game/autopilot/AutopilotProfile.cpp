/*
 * Builds the ready-made profiles, each starting from the struct's defaults and setting only what
 * differs, so a changed default reaches the profiles that do not override it.
 */
#include "game/autopilot/AutopilotProfile.h"

namespace flankfist {

// Reaction times and chances stay 0, which makes the brain press on the very frame a foe is in
// reach.
AutopilotProfile AutopilotProfile::Perfect() {
    AutopilotProfile profile;
    profile.style = AutopilotStyle::Perfect;
    profile.name = "perfect";
    return profile;
}

AutopilotProfile AutopilotProfile::Casual() {
    AutopilotProfile profile;
    profile.style = AutopilotStyle::Casual;
    profile.name = "casual";
    profile.reactionMin = 0.15f;
    profile.reactionMax = 0.35f;
    profile.wrongPressChance = 0.05f;
    profile.earlyPressChance = 0.1f;
    // With a reach of 2, an early decision is triggered by a foe up to 3.2 away.
    profile.earlyReachFactor = 1.6f;
    return profile;
}

AutopilotProfile AutopilotProfile::Mash() {
    AutopilotProfile profile;
    profile.style = AutopilotStyle::Mash;
    profile.name = "mash";
    profile.mashInterval = 0.125f;
    return profile;
}

// The match is exact, so "Perfect" with a capital gives nothing.
std::optional<AutopilotProfile> AutopilotProfile::Named(std::string_view name) {
    if (name == "perfect") return Perfect();
    if (name == "casual") return Casual();
    if (name == "mash") return Mash();
    return std::nullopt;
}

}  // namespace flankfist
