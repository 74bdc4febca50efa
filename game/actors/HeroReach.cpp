#include "game/actors/HeroReach.h"

#include <algorithm>
#include <cmath>

#include "game/actors/PlayerVo.h"

namespace flankfist::HeroReach {
namespace {

// The follow-through nudge per second of wind-up, by whether the hero has a target.
constexpr float NUDGE_WITH_TARGET = 0.01f;
constexpr float NUDGE_WITHOUT_TARGET = 500.0f;
// Beyond this height difference a target is never in reach.
constexpr float REACH_HEIGHT_LIMIT = 10.0f;

}  // namespace

std::optional<float> Approach(float heroX, bool faceRight, float facing, float heroHalf, float targetX,
                              float targetHalf, const PlayerVo& vo, float gap, float dt) {
    const bool inFront = faceRight ? heroX < targetX : targetX < heroX;
    if (inFront && std::fabs(heroX - targetX) <= heroHalf + targetHalf + gap) return std::nullopt;  // close enough
    const float contact = targetHalf + heroHalf + gap;
    const float x = heroX + facing * vo.MoveSpeed * dt;
    if (faceRight && targetX > heroX) return std::min(x, targetX - contact);
    if (!faceRight && targetX < heroX) return std::max(x, targetX + contact);
    return std::nullopt;  // behind: the wind-up never pulls the hero backwards
}

float Nudge(float heroX, float facing, bool hasTarget, const PlayerVo& vo, float moveTime) {
    const float factor = hasTarget ? NUDGE_WITH_TARGET : NUDGE_WITHOUT_TARGET;
    return heroX + moveTime * factor * facing * vo.AtkStrength;
}

bool Reaches(engine::Vec2 hero, bool faceRight, float heroHalf, engine::Vec2 target, float targetHalf, float range) {
    if (std::fabs(hero.y - target.y) > REACH_HEIGHT_LIMIT) return false;
    const float ahead = faceRight ? target.x - hero.x : hero.x - target.x;
    return ahead <= heroHalf + targetHalf + range;
}

}  // namespace flankfist::HeroReach
