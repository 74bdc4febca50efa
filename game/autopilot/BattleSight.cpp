/*
 * Copies the current hero and the active foes out of their managers into plain values, so that the
 * autopilot's decisions touch no live game object. Foes are written over last frame's entries from
 * the front, and whatever is left beyond them is cut off at the end.
 */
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

// Assigning into the caller's string lets it reuse the storage it already has.
void Playing(const engine::SkeletonAnimation* skeleton, std::string& out) {
    if (skeleton == nullptr || skeleton->current() == nullptr) {
        out.clear();
    } else {
        out = skeleton->current()->animationName();
    }
}

// Missing data or a maximum of 0 reads as an empty bar, which also avoids dividing by zero.
// SideToStrike passes over a foe with an empty bar.
float HealthBar(const HealthData* health) {
    if (health == nullptr || health->maxHealth() <= 0) return 0;
    return static_cast<float>(health->health() / health->maxHealth());
}

int Facing(float scaleX) { return scaleX < 0 ? -1 : 1; }

}  // namespace

void LookAtBattle(BattleSight& sight) {
    const Player* hero = PlayerManager::Instance().CurPlayer();
    sight.heroPresent = hero != nullptr;
    if (hero == nullptr) {
        // The hero's fields keep their values from an earlier frame, so readers must check
        // heroPresent first.
        sight.foes.clear();
        return;
    }
    const engine::Vec2 heroAt = hero->Node();
    sight.hero.x = heroAt.x;
    sight.hero.y = heroAt.y;
    sight.hero.facing = Facing(hero->direction());
    sight.hero.health = HealthBar(hero->GetUnitData());
    sight.hero.dead = hero->IsDead();
    Playing(hero->skeleton, sight.hero.animation);
    sight.hero.reach = hero->CurPlayerVo().AtkRange;

    std::size_t seen = 0;
    for (const auto& [key, foe] : EnemyManager::Instance().EnemyDict()) {
        if (foe == nullptr || !foe->active()) continue;  // a foe going down is no threat
        // The list grows only when this frame has more foes than the entries already there.
        if (seen == sight.foes.size()) sight.foes.emplace_back();
        FoeSight& into = sight.foes[seen++];
        const engine::Vec2 at = foe->Node();
        into.x = at.x;
        into.y = at.y;
        into.facing = Facing(foe->direction());
        into.health = HealthBar(foe->GetUnitData());
        Playing(foe->skeleton, into.animation);
    }
    sight.foes.resize(seen);
}

}  // namespace flankfist
