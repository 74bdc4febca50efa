#pragma once

#include <string>

namespace flankfist {

enum class WeaponType { None = 0, OrdinarySword = 1, SuperiorKnife = 2, UpSuperiorKnuckles = 3 };

// One piece of equipment: its id, whether it was discarded, and its rank (EduWeapon).
struct WeaponConfig {
    int id = 0;
    bool discard = false;
    int type = 0;

    // The rank's display name; empty for a rank outside 0..8.
    std::string getTypeString() const;
    // The advanced ranks 2, 4, 6 and 8.
    bool highRank() const;
};

}  // namespace flankfist
