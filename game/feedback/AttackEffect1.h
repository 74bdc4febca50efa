#pragma once

#include "game/feedback/AttackEffect.h"

namespace flankfist {

// Effect action 1: the spark at the striker's anchor.
class AttackEffect1 : public AttackEffect {
public:
    AttackEffect1() : AttackEffect("attackl_effect1") {}
};

}  // namespace flankfist
