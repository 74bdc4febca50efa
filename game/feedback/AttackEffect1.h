#pragma once

#include "game/feedback/AttackEffect.h"

namespace flankfist {

// Effect action 1: the spark at the striker's anchor.
class AttackEffect1 : public AttackEffect {
public:
    static constexpr const char* ORDER = "attackl_effect1";
    AttackEffect1() : AttackEffect(ORDER) {}
};

}  // namespace flankfist
