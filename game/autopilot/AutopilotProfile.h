#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace flankfist {

// How the stand-in player plays.
//   perfect  reacts on the frame a foe comes within reach and always presses towards it
//   casual   reacts after about a quarter of a second, now and then presses the wrong way or too
//            early (a tap at a foe that is still out of reach)
//   mash     presses at a fixed rate, each time a side picked at random, without looking
enum class AutopilotStyle { Perfect, Casual, Mash };

struct AutopilotProfile {
    AutopilotStyle style = AutopilotStyle::Casual;
    std::string name = "casual";
    // Seconds from seeing a foe in reach to the press: a draw between min and max, bunched
    // towards the middle (perfect: both 0).
    float reactionMin = 0;
    float reactionMax = 0;
    // Chance that a press goes to the other side than intended.
    float wrongPressChance = 0;
    // Chance, drawn after each press, that the next press is decided when the foe is still up
    // to `earlyReachFactor` times the reach away, so it falls short.
    float earlyPressChance = 0;
    float earlyReachFactor = 1;
    // Seconds between two presses of the mash profile.
    float mashInterval = 0;

    static AutopilotProfile Perfect();
    static AutopilotProfile Casual();
    static AutopilotProfile Mash();
    // "perfect", "casual" or "mash"; nothing for any other name.
    static std::optional<AutopilotProfile> Named(std::string_view name);
};

}  // namespace flankfist
