#include "game/actors/FoeTell.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/actors/EnemyBase.h"
#include "game/actors/EnemyManager.h"
#include "game/actors/FoeTellBoard.h"
#include "game/progress/GameGlobalData.h"

namespace flankfist {
namespace {

// Above the attack effects' layer (120) and what they draw on it.
constexpr int TELL_ORDER = GameGlobalData::LAYER_SPRITE_120 + 20;
constexpr float OUTLINE_WIDTH = 0.07f;
constexpr float RIM_WIDTH = 0.05f;
// The outline alternates between these twice as often as this many times a second.
constexpr double FLASH_RATE = 6.0;
constexpr engine::Color FLASH_A{1.0f, 0.92f, 0.15f, 1.0f};
constexpr engine::Color FLASH_B{1.0f, 0.28f, 0.08f, 1.0f};
constexpr float MARK_SIZE = 0.95f;
constexpr float MARK_ABOVE_LABEL = 0.55f;
// Each foe further up a stack is drawn this much further back, its label this much higher.
constexpr float STACK_STEP_X = 0.32f;
constexpr float STACK_STEP_LABEL = 0.5f;

}  // namespace

FoeTell& FoeTell::Attach(EnemyBase& foe, FoeTellBoard& board) {
    auto& tell = foe.gameObject().AddComponent<FoeTell>();
    tell._foe = &foe;
    foe._tell = &tell;
    tell._board = &board;
    board.Join();
    tell._body = foe.gameObject().GetComponent<engine::SkeletonRenderer>();
    if (foe.HpParent != nullptr) tell._labelY = foe.HpParent->transform().localPosition().y;
    engine::GameObject& mark = engine::GameObject::Create("Tell", &foe.gameObject());
    tell._mark = &mark.AddComponent<engine::TextRenderer>();
    tell._mark->SetText("!");
    tell._mark->SetSize(MARK_SIZE);
    tell._mark->SetSortingOrder(TELL_ORDER + 1);
    mark.SetActive(false);
    return tell;
}

void FoeTell::Start() {
    _started = true;
    Wake();
}

void FoeTell::OnDestroy() {
    if (FoeTellBoard* board = _board.get()) board->Leave(*this);
}

void FoeTell::Wake() {
    if (FoeTellBoard* board = _board.get()) board->List(*this);
}

FoeTell::Moment FoeTell::Now(std::uint64_t spotsVersion) {
    // The fraction of the flash's beat: t - trunc(t) is exact, and so the very value fmod(t, 1) gives.
    const double beat = engine::Time::unscaledTime() * FLASH_RATE;
    return Moment{spotsVersion, beat - std::trunc(beat) < 0.5};
}

bool FoeTell::StandsAsDrawn(const Moment& now) const {
    if (!_drawn.valid || _windUpsSeen != _foe->windUpChanges() || _foe->CurFoeData.get() != _drawn.data) return false;
    if (showing()) {
        // Only a counted change ends a wind-up, and a fall moves the spot table on: all else that
        // can change is the flash's colour and the way the foe faces (the body's order is not drawn
        // from while it flashes).
        return now.spotsVersion == _spotsVersion && FlashLook(now) == _drawn.look && Mirrored() == _drawn.mirrored;
    }
    const bool live = _foe->active();
    if (live != _drawn.live) return false;
    if (_body != nullptr && _body->sortingOrder() != _drawn.bodyOrder) return false;
    return !live || now.spotsVersion == _spotsVersion;
}

void FoeTell::Refresh(const Moment& now) {
    if (!_started || StandsAsDrawn(now)) return;
    _windUpsSeen = _foe->windUpChanges();
    const bool live = _foe->active();
    const bool showing = live && _foe->IsWindingUp();
    // The spot is asked again only once the table may have changed, and the drawing laid out again
    // only if this foe's own spot did: a foe walking elsewhere moves nobody else's tell.
    if (!live) {
        _spot = FoeSpots::Spot{};
        _spotsVersion = 0;
    } else if (now.spotsVersion != _spotsVersion) {
        _spot = EnemyManager::Instance().SpotOf(*_foe);
        _spotsVersion = now.spotsVersion;
    }
    Drawn drawn{true, live, _spot.below, _spot.size, _foe->CurFoeData.get(), _body != nullptr ? _body->sortingOrder() : 0};
    if (showing) {
        drawn.look = FlashLook(now);
        drawn.mirrored = Mirrored();
    }
    if (drawn == _drawn) return;
    // The flash turning is all that changed: only the outline and the mark take its colour.
    Drawn turned = _drawn;
    turned.look = drawn.look;
    const bool flashTurned = showing && _drawn.look != Look::Plain && turned == drawn;
    _drawn = drawn;
    if (flashTurned) {
        Recolour();
    } else {
        LayOut();
    }
}

void FoeTell::Recolour() {
    const engine::Color colour = _drawn.look == Look::FlashA ? FLASH_A : FLASH_B;
    if (_body != nullptr) _body->SetHighlight(engine::SkeletonHighlight{colour, OUTLINE_WIDTH, TELL_ORDER});
    _mark->SetColor(colour);
}

void FoeTell::LayOut() {
    const bool live = _drawn.live;
    const bool showing = _drawn.look != Look::Plain;
    const bool mirrored = _drawn.mirrored;
    const engine::Color colour = _drawn.look == Look::FlashA ? FLASH_A : FLASH_B;
    if (_body != nullptr) {
        if (showing) {
            _body->SetHighlight(engine::SkeletonHighlight{colour, OUTLINE_WIDTH, TELL_ORDER});
        } else if (_rim.has_value() && live) {
            _body->SetHighlight(engine::SkeletonHighlight{*_rim, RIM_WIDTH, _body->sortingOrder()});
        } else {
            _body->SetHighlight(std::nullopt);
        }
    }

    // Back along the way the foe came, so the first of a stack stays in front.
    const float back = -(_foe->CurFoeData != nullptr ? _foe->CurFoeData->direction : 1.0f);
    if (_body != nullptr) {
        _body->SetDrawOffset({back * STACK_STEP_X * static_cast<float>(_spot.below), 0.0f});
        _body->SetDrawScale(_drawScale);
    }
    const float labelY = _labelY + labelRaise();
    if (_foe->HpParent != nullptr) {
        const engine::Vec3 at = _foe->HpParent->transform().localPosition();
        _foe->HpParent->transform().SetLocalPosition({at.x, labelY, at.z});
    }

    _mark->gameObject().SetActive(showing);
    if (showing) {
        const float mirror = mirrored ? -1.0f : 1.0f;
        const float shift = back * STACK_STEP_X * static_cast<float>(_spot.below) * mirror;
        _mark->transform().SetLocalPosition({shift, labelY + MARK_ABOVE_LABEL, 0});
        _mark->SetColor(colour);
    }
}

float FoeTell::labelRaise() const {
    return _labelY * (_drawScale - 1.0f) + STACK_STEP_LABEL * static_cast<float>(_spot.below);
}

float FoeTell::spotLabelRaise() const {
    return _labelY * (_drawScale - 1.0f) + STACK_STEP_LABEL * static_cast<float>(std::max(_spot.size - 1, _spot.below));
}

}  // namespace flankfist
