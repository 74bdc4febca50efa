#include "game/actors/ReachIndicator.h"

#include <algorithm>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/EnemyBase.h"
#include "game/actors/EnemyManager.h"
#include "game/actors/Player.h"
#include "game/progress/GameGlobalData.h"

namespace flankfist {
namespace {

// Above the backdrop (layer 20), below the foes (70) and the hero (85).
constexpr int ZONE_ORDER = GameGlobalData::LAYER_SPRITE_70 - 5;
constexpr float ZONE_HEIGHT = 0.16f;
constexpr float EDGE_WIDTH = 0.07f;
constexpr float EDGE_HEIGHT = 0.34f;
constexpr engine::Color IDLE{1.0f, 1.0f, 1.0f, 0.14f};
constexpr engine::Color IDLE_EDGE{1.0f, 1.0f, 1.0f, 0.35f};
constexpr engine::Color LIT{1.0f, 0.80f, 0.18f, 0.80f};
constexpr engine::Color LIT_EDGE{1.0f, 0.93f, 0.55f, 1.0f};

engine::SpriteRenderer& Rectangle(engine::GameObject& parent, const char* name, engine::Vec2 pivot) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.SetPivot(pivot);
    sprite.SetSortingOrder(ZONE_ORDER);
    return sprite;
}

}  // namespace

ReachIndicator* ReachIndicator::Attach(Player& hero) {
    if (hero.HpParent == nullptr) return nullptr;
    engine::GameObject& object = engine::GameObject::Create("ReachIndicator", hero.HpParent);
    auto& indicator = object.AddComponent<ReachIndicator>();
    indicator._hero = &hero;
    for (const int dir : {-1, 1}) {
        const float outward = dir < 0 ? 1.0f : 0.0f;  // each zone grows away from the hero
        indicator._zones[Side(dir)] = &Rectangle(object, dir < 0 ? "ZoneLeft" : "ZoneRight", {outward, 0.5f});
        indicator._edges[Side(dir)] = &Rectangle(object, dir < 0 ? "EdgeLeft" : "EdgeRight", {1.0f - outward, 0.5f});
    }
    return &indicator;
}

bool ReachIndicator::Inputs::SameShape(const Inputs& other) const {
    static_assert(sizeof(PlayerVo) == 11 * sizeof(float), "compared as bytes: no padding");
    const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; };
    return same(heroScale, other.heroScale) && same(heroSize, other.heroSize) && same(barAt, other.barAt) &&
           same(barScale, other.barScale) && same(vo, other.vo);
}

ReachIndicator::Inputs ReachIndicator::InputsNow() const {
    Inputs now;
    now.foes = EnemyManager::Instance().SpotsVersion();
    now.heroAt = _hero->transform().localPosition();
    now.heroScale = _hero->transform().localScale();
    now.heroSize = _hero->Size();
    now.barAt = _hero->HpParent->transform().localPosition();
    now.barScale = _hero->HpParent->transform().localScale();
    now.vo = _hero->CurPlayerVo();
    now.dt = engine::Time::deltaTime();
    return now;
}

void ReachIndicator::LateUpdate() {
    if (!_hero) return;
    Inputs now = InputsNow();
    // The foes the hero may face stand while the foes and the hero's height do, the front foes
    // among them while the hero's place does too (the hero's own blow nudges it on most frames);
    // the rest is worked out again only when anything it reads changed.
    const bool foesMoved = !_inputs.has_value() || now.foes != _inputs->foes;
    if (foesMoved || !(now.heroAt.y == _inputs->heroAt.y)) _candidates.Find(*_hero.get());
    if (foesMoved || !(now.heroAt == _inputs->heroAt)) _fronts = _candidates.Of(now.heroAt.x);
    now.rightSize = _fronts.right != nullptr ? _fronts.right->Size() : engine::Vec2{};
    now.leftSize = _fronts.left != nullptr ? _fronts.left->Size() : engine::Vec2{};
    if (_inputs.has_value() && *_inputs == now) return;
    const bool reshaped = !_inputs.has_value() || !_inputs->SameShape(now);
    _inputs = now;
    LayOut(reshaped);
}

void ReachIndicator::LayOut(bool reshaped) {
    // The bar's object is mirrored with the hero and floats above its head: undo both, so the
    // zones are laid out in stage units from the hero's feet.
    const engine::Vec3 heroScale = _inputs->heroScale;
    const engine::Vec3 barScale = _inputs->barScale;
    const engine::Vec3 barAt = _inputs->barAt;
    if (heroScale.x * barScale.x == 0 || heroScale.y * barScale.y == 0) return;  // squashed flat: nothing to lay out
    const PlayerVo& vo = _inputs->vo;
    const float heroHalf = _inputs->heroSize.x * 0.5f;
    // How far in front of the hero's footprint a foe's may begin and still be struck: the blow's
    // reach plus what the wind-up closes in, never past the distance a target is chosen from.
    const float depth = std::max(0.0f, std::min(vo.Range + vo.MoveSpeed * vo.AtkDelay, vo.AtkRange - heroHalf));
    if (reshaped) {
        transform().SetLocalPosition({-barAt.x / barScale.x, -barAt.y / barScale.y, 0});
        transform().SetLocalScale({1.0f / (heroScale.x * barScale.x), 1.0f / (heroScale.y * barScale.y), 1.0f});
    }
    for (const int dir : {-1, 1}) {
        const std::size_t side = Side(dir);
        const bool lit = _hero->StrikeWouldLand(dir, _fronts) != nullptr;
        // Only the zones' colours tell a strike; their places and sizes stand with the shape.
        if (reshaped) {
            const float from = static_cast<float>(dir) * heroHalf;
            const float to = static_cast<float>(dir) * (heroHalf + depth);
            _zones[side]->transform().SetLocalPosition({from, 0, 0});
            _zones[side]->SetSize({depth, ZONE_HEIGHT});
            _edges[side]->transform().SetLocalPosition({to, 0, 0});
            _edges[side]->SetSize({EDGE_WIDTH, EDGE_HEIGHT});
        }
        if (reshaped || lit != _lit[side]) {
            _zones[side]->SetColor(lit ? LIT : IDLE);
            _edges[side]->SetColor(lit ? LIT_EDGE : IDLE_EDGE);
        }
        _lit[side] = lit;
    }
}

}  // namespace flankfist
