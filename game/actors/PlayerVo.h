#pragma once

namespace flankfist {

// The hero's combat values: filled by PlayerManager from the melee weapon row and the bought
// upgrades, then completed once by PlayerBase::SetPlayerData from the hero row.
struct PlayerVo {
    float Hp = 0;            // maximum health
    float BackMoveRate = 0;  // kept for the retreat rules; the combat code does not read it
    float AtkRange = 0;      // how far away a foe may be to become the target, world units
    float Range = 0;         // reach of a blow beyond the two footprints, world units
    float AtkStrength = 0;   // forward nudge factor during an attack
    float Atk = 0;           // damage of one blow before the foe's defence
    float Defense = 0;       // defence bonus from upgrades; the combat code does not read it
    int AtkMax = 0;          // combo length
    float AtkDelay = 0;      // wind-up: seconds from the start of an attack to the blow
    float MoveGap = 0;       // gap kept to the target when closing in, world units
    float MoveSpeed = 0;     // closing-in speed, world units per second
    bool operator==(const PlayerVo&) const = default;
};

}  // namespace flankfist
