#pragma once

namespace flankfist {

struct FoeHurtConfig {
    bool ignoreAttack = false;  // never strikes back out of a flinch

    // "hurt_ignoreAttack" of the "FoeBasic" row with ID `key`: true only for 1.
    void initialize(int key);
};

}  // namespace flankfist
