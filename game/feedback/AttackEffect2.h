#pragma once

#include "game/feedback/AttackEffect.h"

namespace flankfist {

// Effect action 2: the impact at the struck unit.
class AttackEffect2 : public AttackEffect {
public:
    static constexpr const char* ORDER = "attackl_effect2";
    AttackEffect2() : AttackEffect(ORDER) {}
};

}  // namespace flankfist
