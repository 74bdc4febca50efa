#include "game/autopilot/BattleSight.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "game/actors/EnemyBase.h"
#include "game/actors/EnemyManager.h"
#include "game/actors/Player.h"
#include "game/actors/PlayerManager.h"
#include "game/data/HealthData.h"

namespace flankfist {
namespace {

std::string Playing(const engine::SkeletonAnimation* skeleton) {
    if (skeleton == nullptr || skeleton->current() == nullptr) return {};
    return skeleton->current()->animationName();
}

float HealthBar(const HealthData* health) {
    if (health == nullptr || health->maxHealth() <= 0) return 0;
    return static_cast<float>(health->health() / health->maxHealth());
}

int Facing(float scaleX) { return scaleX < 0 ? -1 : 1; }

}  // namespace

BattleSight LookAtBattle() {
    BattleSight sight;
    const Player* hero = PlayerManager::Instance().CurPlayer();
    if (hero == nullptr) return sight;
    sight.heroPresent = true;
    const engine::Vec2 heroAt = hero->Node();
    sight.hero.x = heroAt.x;
    sight.hero.y = heroAt.y;
    sight.hero.facing = Facing(hero->direction());
    sight.hero.health = HealthBar(hero->GetUnitData());
    sight.hero.dead = hero->IsDead();
    sight.hero.animation = Playing(hero->skeleton);
    sight.hero.reach = hero->CurPlayerVo().AtkRange;

    const EnemyManager::Registry& foes = EnemyManager::Instance().EnemyDict();
    sight.foes.reserve(foes.size());
    for (const auto& [key, foe] : foes) {
        if (foe == nullptr || !foe->active()) continue;  // a foe going down is no threat
        const engine::Vec2 at = foe->Node();
        FoeSight seen;
        seen.x = at.x;
        seen.y = at.y;
        seen.facing = Facing(foe->direction());
        seen.health = HealthBar(foe->GetUnitData());
        seen.animation = Playing(foe->skeleton);
        sight.foes.push_back(std::move(seen));
    }
    return sight;
}

}  // namespace flankfist
