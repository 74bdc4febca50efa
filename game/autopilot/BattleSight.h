#pragma once

#include <string>
#include <vector>

namespace flankfist {

// What a player can see of a battle on one frame: where the hero and the foes stand, which way
// they face, how full their health bars are and which animation each is playing. The autopilot
// decides from this alone, never from the foes' machines or timers.
struct FoeSight {
    float x = 0;
    float y = 0;
    int facing = 1;         // +1 looks right, -1 looks left
    float health = 1;       // health bar fill, 0..1
    std::string animation;  // the animation playing, empty when none
};

struct HeroSight {
    float x = 0;
    float y = 0;
    int facing = 1;
    float health = 1;
    bool dead = false;
    std::string animation;
    // How close a foe must be for a tap to reach it: the lunge and the fist together, as a player
    // learns it from the first few taps.
    float reach = 0;
};

struct BattleSight {
    bool heroPresent = false;
    HeroSight hero;
    std::vector<FoeSight> foes;  // the foes on stage, in the order they came on
};

// Looks at the battle as it stands now (the current hero and the foes on stage), refilling
// `sight` in place so its storage is reused from frame to frame.
void LookAtBattle(BattleSight& sight);

}  // namespace flankfist
