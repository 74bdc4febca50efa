#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace flankfist {

// The upgrades the hero fights a simulated chapter with: fixed levels ("atk=3,hp=2", "none"), or
// "affordable": what a player could buy on the main screen with the starting gold plus the
// first-clear rewards of every chapter before the one fought.
struct UpgradePlan {
    bool affordable = false;
    int atk = 0;
    int hp = 0;

    // Parses the plan; on a bad text returns nothing and says why in `error`.
    static std::optional<UpgradePlan> Parse(std::string_view text, std::string& error);
    // The plan as the user would write it.
    std::string Text() const;
};

struct BoughtLevels {
    int atk = 0;
    int hp = 0;
};

// Gives the hero the plan's upgrades for fighting `chapter` (the tables must be loaded): fixed
// levels are set as they are; "affordable" buys, one level at a time, whichever of attack and
// health is cheaper next (attack on a tie) while the gold lasts and the level is unlocked. The
// hero's combat values are refreshed. Returns the levels the hero now has.
BoughtLevels ApplyUpgradePlan(const UpgradePlan& plan, int chapter);

}  // namespace flankfist
