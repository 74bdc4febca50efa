#include "game/actors/Player.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/actors/EnemyBase.h"
#include "game/actors/EnemyManager.h"
#include "game/actors/FrontCandidates.h"
#include "game/actors/HitSpot.h"
#include "game/actors/HeroHitFeedback.h"
#include "game/actors/HeroReach.h"
#include "game/actors/PlayerManager.h"
#include "game/config/GameUtils.h"
#include "game/data/HealthData.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/EffectManager.h"
#include "game/feedback/HitText.h"
#include "game/feedback/IEffectAction.h"
#include "game/flow/ApplicationFacade.h"
#include "game/flow/Mediators.h"
#include "game/flow/StageLayers.h"

namespace flankfist {
namespace {

// Height of the reference screen the main-menu pose is measured against, pixels.
constexpr float MAIN_POSE_REFERENCE_HEIGHT = 2436.0f;
constexpr float MAIN_POSE_Y = 7.0f;
// The hero's own figures start above its bar, larger than a foe's and rimmed, so they stay legible
// over the fight.
constexpr HitTextLook HERO_FIGURE{1.0f, 1.35f, 0.035f};
constexpr engine::Color HEAL_GREEN{0.25f, 1.0f, 0.35f, 1.0f};
constexpr engine::Color BLOW_RED{1.0f, 0.0f, 0.0f, 1.0f};
// A foe further than this from the hero's height is never a target.

}  // namespace

void Player::Update() {
    if (!_canTrrigerNext) {
        _curDelayTime += engine::Time::deltaTime();
        if (_delayTime <= _curDelayTime) {
            // The wind-up is over: the blow lands now, unless a hurt (or death) replaced the attack.
            if (curState == State::Attack) AtkEnemy();
            _curDelayTime = 0;
            _canTrrigerNext = true;
        }
    }
    // Only the current hero takes commands, so a second hero object never doubles them.
    PlayerManager& manager = PlayerManager::Instance();
    if (manager.CurPlayer() != this) return;
    if (engine::Input::GetActionDown(engine::InputAction::Left)) manager.PlayerAttack(-1);
    if (engine::Input::GetActionDown(engine::InputAction::Right)) manager.PlayerAttack(1);
}

void Player::OnDestroy() { DestroyMachine(); }

void Player::SetPlayerState(State state) {
    if (_isDead) return;
    const bool gateWasOpen = _canTrrigerNext;
    curState = state;
    if (gateWasOpen) {
        ChangeSkillState();
        _canTrrigerNext = false;
    }
}

void Player::SetPlayerFace(int dir) {
    PlayerBase::SetPlayerFace(dir);
    if (HpParent != nullptr) HpParent->transform().SetLocalScale(transform().localScale());
}

void Player::SetPlayerHp(float /*atk*/) {
    if (heroData == nullptr) return;
    _curHp = static_cast<float>(heroData->health());
    const double maxHealth = heroData->maxHealth();
    const float fill = maxHealth > 0 ? static_cast<float>(_curHp / maxHealth) : 0.0f;
    if (HpSprite != nullptr && HpBg != nullptr) {
        HpSprite->SetSize({HpBg->size().x * fill, HpSprite->size().y});
    }
    if (HpTxt != nullptr) HpTxt->SetText(GameUtils::FloatToUnit(_curHp));
}

void Player::BeingHurt(float atk) {
    if (_isDead) return;
    SetPlayerState(State::Hurt);
    SetPlayerHp(atk);
}

void Player::Death() {
    if (_isDead) return;
    _isDead = true;
    curState = State::Death;
    ChangeSkillState();
}

void Player::Revive() {
    _isDead = false;
    if (heroData != nullptr) heroData->reset(_hp);
    SetPlayerHp(0);
    SetPlayerState(State::Hold);
    ChangeSkillState();
    SetHpBarShown(true);
}

void Player::Resert() {
    curState = State::Hold;
    _isDead = false;
    SetPlayerFace(1);
    ChangeSkillState();
    if (heroData != nullptr) heroData->reset(_hp);
    SetPlayerHp(0);
    AtkMove(0);
    SetHpBarShown(true);
}

void Player::InMainPos() {
    const float uiHeight = StageLayers::Instance().uiHeight;
    transform().SetLocalPosition({0, MAIN_POSE_Y + uiHeight / MAIN_POSE_REFERENCE_HEIGHT, 0});
    SetHpBarShown(false);
}

void Player::InBattlePos() {
    transform().SetLocalPosition({0, 0, 0});
    _node = {0, 0};
    SetHpBarShown(true);
}

HealthObject Player::changeHealth(ActorBase* sourceUnit, double change, int source, int sourceParam,
                                  bool triggerAnime, bool triggerSound) {
    const bool wasDead = _isDead;
    HealthObject result =
        ActorBase::changeHealth(sourceUnit, change, source, sourceParam, triggerAnime, triggerSound);
    if (result.isHeal()) {
        // The bar follows a heal too (a foe's death gives health back), or it would show the old
        // value until the next blow.
        SetPlayerHp(0);
        if (!wasDead) ShowFigure('+', static_cast<float>(result.realChange()), HEAL_GREEN, HERO_FIGURE);
        return result;
    }
    // Blows on the fallen hero still count, but no longer show: the fight is over for the player.
    if (!result.isDodging() && !wasDead) {
        ShowFigure('-', std::fabs(static_cast<float>(change)), BLOW_RED, HERO_FIGURE);
    }
    if (!wasDead && result.isHurt() && sourceUnit != nullptr && sourceUnit != this) {
        if (auto* feedback = gameObject().GetComponent<HeroHitFeedback>()) feedback->OnStruck();
    }
    const float health = heroData != nullptr ? static_cast<float>(heroData->health()) : 0.0f;
    if (!active()) {
        SetHpBarShown(false);
        BeingHurt(health);
        Death();
    } else if (result.isHurt()) {
        if (heroData != nullptr) heroData->triggerStatHurtCount();
        BeingHurt(health);
    }
    return result;
}

Player::FrontTargets Player::FindFrontTargets() const {
    const engine::Vec2 hero = Node();
    FrontSearch search(hero.x);
    for (const auto& [key, foe] : EnemyManager::Instance().EnemyDict()) {
        if (foe == nullptr) continue;
        const engine::Vec2 at = foe->Node();
        if (std::fabs(hero.y - at.y) > Player::TARGET_HEIGHT_TOLERANCE) continue;
        // Only a foe that would be chosen is asked whether it lives, which picks the same foes as
        // skipping the fallen first.
        if (!search.WouldTake(at.x) || !foe->active()) continue;
        search.Take(at.x, foe);
    }
    return search.fronts;
}

void Player::findEnemy() { SetTarget(ChooseTarget(_isFaceRight)); }

EnemyBase* Player::ChooseTarget(bool faceRight) const { return WithinAttackRange(findFrontTarget(faceRight ? -1 : 1)); }

EnemyBase* Player::WithinAttackRange(EnemyBase* front) const {
    if (front != nullptr && std::fabs(front->Node().x - Node().x) <= _curPlayerVo.AtkRange) return front;
    return nullptr;
}

EnemyBase* Player::StrikeWouldLand(int dir, const FrontTargets& fronts) const {
    const bool faceRight = dir >= 0;
    if (IsBack(dir, fronts)) return nullptr;
    EnemyBase* target = WithinAttackRange(fronts.Of(faceRight ? -1 : 1));
    if (target == nullptr) return nullptr;
    // The wind-up's frames, counted as the input gate counts them: each one closes in and nudges
    // exactly as the attack state does, and the blow is tested where the last one leaves the hero.
    const float facing = faceRight ? 1.0f : -1.0f;
    const float heroHalf = Size().x * 0.5f;
    const float targetHalf = target->Size().x * 0.5f;
    const float dt = engine::Time::deltaTime();
    engine::Vec2 hero = Node();
    const engine::Vec2 targetAt = target->Node();
    if (dt > 0) {
        // Once a frame leaves the hero where it stands (close enough, or past the target), a nudge
        // that does not pull it back leaves it so for every later frame: from then on only the
        // nudges are followed. They only bring the hero nearer to the target or past it, so a
        // target it reaches then stays reached to the blow.
        const bool nudgedForward = HeroReach::Nudge(0.0f, facing, true, _curPlayerVo, dt) * facing >= 0;
        bool closing = true;
        float waited = 0;
        do {
            if (closing) {
                const std::optional<float> x = HeroReach::Approach(hero.x, faceRight, facing, heroHalf, targetAt.x,
                                                                   targetHalf, _curPlayerVo, _curPlayerVo.MoveGap, dt);
                if (x.has_value()) {
                    hero.x = *x;
                } else if (nudgedForward) {
                    if (HeroReach::Reaches(hero, faceRight, heroHalf, targetAt, targetHalf, _curPlayerVo.Range)) {
                        return target;
                    }
                    closing = false;
                }
            }
            hero.x = HeroReach::Nudge(hero.x, facing, true, _curPlayerVo, dt);
            waited += dt;
        } while (waited < _curPlayerVo.AtkDelay);
    }
    return HeroReach::Reaches(hero, faceRight, heroHalf, targetAt, targetHalf, _curPlayerVo.Range) ? target : nullptr;
}

bool Player::IsBack(int dir, const FrontTargets& fronts) const {
    return fronts.Of(-dir) == nullptr && static_cast<float>(dir) * transform().localScale().x < 0 &&
           fronts.Of(dir) != nullptr;
}

bool Player::inAttackRange(const ActorBase& target, float range) const {
    return HeroReach::Reaches(Node(), _isFaceRight, Size().x * 0.5f, target.Node(), target.Size().x * 0.5f, range);
}

void Player::AtkEnemy() {
    EnemyBase* target = Target();
    if (target == nullptr || !inAttackRange(*target, _curPlayerVo.Range)) return;
    target->changeHealth(this, -static_cast<double>(_curPlayerVo.Atk), 0, 0, true, true);
    AudioManager::Instance().PlaySound("heroattackoverlay1");
    AudioManager::Instance().PlaySound("hit1");
    const engine::Vec3 s = transform().localScale();
    const engine::Vec3 scale{s.x * SPARK_SCALE, s.y * SPARK_SCALE, s.z * SPARK_SCALE};
    // The actions belong to the effect manager for the whole run; they are looked up per blow
    // so a hero made before they were registered still shows them.
    if (IEffectAction* spark = EffectManager::Instance().GetEffAction(1); spark != nullptr && effectPos != nullptr) {
        spark->Spawn("impact1", effectPos->transform().position(), scale);
    }
    if (IEffectAction* impact = EffectManager::Instance().GetEffAction(2)) {
        impact->Spawn("impact2", ContactPoint(*this, *target), scale);
    }
}

void Player::AtkMove(float num) {
    const float previousX = transform().localPosition().x;
    _node.x = num;
    SendBackgroundMove(std::fabs(num - previousX) * static_cast<float>(_animDir));
    transform().SetLocalPosition({_node.x, _node.y, 0});
    MoveCameraToNode();
}

void Player::SetBackPosX(float posX) {
    const float step = static_cast<float>(_animDir) * posX;
    _node.x += step;
    transform().SetLocalPosition({_node.x, _node.y, 0});
    MoveCameraToNode();
    SendBackgroundMove(step);
    onPositionChanged.Raise();
}

void Player::SetHpBarShown(bool shown) {
    if (HpParent != nullptr) HpParent->SetActive(shown);
}

void Player::SendBackgroundMove(float distance) {
    const float width = StageLayers::Instance().screenWide;
    if (width <= 0) return;  // the screen has not been measured: there is no backdrop to scroll
    ApplicationFacade::Instance().SendNotification(Mediators::BG_VIEW_MVOE, distance / width);
}

void Player::MoveCameraToNode() {
    engine::Camera* camera = PlayerManager::Instance().cam();
    if (camera == nullptr) return;
    engine::Transform& view = camera->transform();
    view.SetPosition({_node.x, view.position().y, 0});
}

}  // namespace flankfist
