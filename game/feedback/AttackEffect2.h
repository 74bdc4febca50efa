#pragma once

#include "game/feedback/AttackEffect.h"

namespace flankfist {

// Effect action 2: the impact at the struck unit.
class AttackEffect2 : public AttackEffect {
public:
    AttackEffect2() : AttackEffect("attackl_effect2") {}
};

}  // namespace flankfist
