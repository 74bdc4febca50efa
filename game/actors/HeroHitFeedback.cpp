/*
 * Turns the hero's blows, low health and death into effects of picture, sound and time scale.
 * OnStruck only starts two timers and fires the clip and the rumble. LateUpdate runs the timers
 * down and from them, the hero's health and its death drives the highlight, the camera offset, the
 * slow motion and the overlay. The overlay is built under the main camera when first needed, and
 * OnDisable takes back what was applied outside this component.
 */
#include "game/actors/HeroHitFeedback.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Surface.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/actors/Player.h"
#include "game/data/HealthData.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/VibrateUtil.h"
#include "game/progress/GameGlobalData.h"

namespace flankfist {
namespace {

constexpr float FLASH_SECONDS = 0.18f;
constexpr engine::Color FLASH{1.0f, 0.12f, 0.08f, 1.0f};
constexpr float FLASH_WIDTH = 0.09f;
constexpr float SHAKE_SECONDS = 0.22f;
constexpr float SHAKE_AMPLITUDE = 0.14f;  // world units
constexpr float SHAKE_FREQUENCY = 27.0f;  // swings a second
constexpr const char* STRUCK_CLIP = "hit3";
// Over the fighters (85) and their labels, under the screens (90 and up), so the result covers it.
constexpr int OVERLAY_ORDER = GameGlobalData::LAYER_SPRITE_85 + 2;
// Each edge has three bands of growing depth; overlapping, they darken towards the edge.
constexpr std::array<float, 3> BAND_DEPTH{0.2f, 0.45f, 0.8f};
// Per band: with ordinary alpha blending, three overlapping bands at full beat cover 1 - 0.84^3,
// about 0.41, at the very edge.
constexpr float BAND_ALPHA = 0.16f;
constexpr float VIGNETTE_PULSE_RATE = 1.6f;  // pulses a second
constexpr float KNOCK_OUT_SIZE = 2.2f;
constexpr float KNOCK_OUT_Y = 4.5f;  // above the camera's centre, world units

}  // namespace

HeroHitFeedback& HeroHitFeedback::Attach(Player& hero) {
    auto& feedback = hero.gameObject().AddComponent<HeroHitFeedback>();
    feedback._hero = &hero;
    // May be null for a hero without a skeleton; the flash is then skipped and the rest still
    // works.
    feedback._body = hero.gameObject().GetComponent<engine::SkeletonRenderer>();
    return feedback;
}

void HeroHitFeedback::OnStruck() {
    // A second blow during the flash or shake restarts both at full length; the times do not add
    // up.
    _flashLeft = FLASH_SECONDS;
    _shakeLeft = SHAKE_SECONDS;
    AudioManager::Instance().PlaySound(STRUCK_CLIP);
    VibrateUtil::Medium();
}

void HeroHitFeedback::LateUpdate() {
    // Unscaled, so flash, shake and slow motion last their real time even while the game runs at
    // DEATH_SLOW_SCALE.
    const float dt = engine::Time::unscaledDeltaTime();
    _flashLeft = std::max(0.0f, _flashLeft - dt);
    if (_body != nullptr) {
        // Set anew each frame so that the highlight follows the body's current sorting order, and
        // cleared once the flash has run out.
        _body->SetHighlight(flashing() ? std::optional(engine::SkeletonHighlight{FLASH, FLASH_WIDTH, _body->sortingOrder()})
                                       : std::nullopt);
    }
    Shake(dt);
    SlowDownAtDeath(dt);
    const HealthData* health = _hero->unitData;
    // Missing data or a maximum of 0 counts as full health, which avoids a division by zero and
    // shows no vignette.
    const float share = health != nullptr && health->maxHealth() > 0
                            ? static_cast<float>(health->health() / health->maxHealth())
                            : 1.0f;
    ShowOverlay(share, dt);
}

void HeroHitFeedback::SlowDownAtDeath(float dt) {
    const bool dead = _hero->IsDead();
    // Only the change from alive to dead starts it, so a hero that stays down is slowed once. The
    // 0.6 real seconds at scale 0.3 let about 0.18 seconds of game time pass.
    if (dead && !_wasDead) {
        _slowLeft = DEATH_SLOW_SECONDS;
        engine::Time::SetTimeScale(DEATH_SLOW_SCALE);
    } else if (_slowLeft > 0) {
        _slowLeft = std::max(0.0f, _slowLeft - dt);
        if (_slowLeft <= 0 || !dead) EndSlowDown();
    }
    _wasDead = dead;
}

void HeroHitFeedback::EndSlowDown() {
    _slowLeft = 0;
    engine::Time::SetTimeScale(1.0f);
}

void HeroHitFeedback::OnDisable() {
    // Only a slow motion still running here is ended, so that a time scale set elsewhere is left
    // alone.
    if (_slowLeft > 0) EndSlowDown();
    _flashLeft = 0;
    _shakeLeft = 0;
    if (engine::Camera* camera = engine::Camera::Main()) camera->SetShakeOffset({});
    if (_body != nullptr) _body->SetHighlight(std::nullopt);
    // The overlay hangs under the camera, so disabling the hero's object would not hide it.
    if (_overlay) _overlay->SetActive(false);
}

void HeroHitFeedback::Shake(float dt) {
    engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return;
    if (_shakeLeft <= 0) {
        camera->SetShakeOffset({});
        return;
    }
    _shakeLeft = std::max(0.0f, _shakeLeft - dt);
    // A fixed, fading swing: the same every time, so a replayed fight looks the same.
    const float fade = _shakeLeft / SHAKE_SECONDS;
    // Time since the blow, in radians. Halfway, with 0.11 s left, fade is 0.5 and 2.97 swings are
    // done, giving an offset of about (-0.013, 0.034).
    const float phase = (SHAKE_SECONDS - _shakeLeft) * SHAKE_FREQUENCY * 6.2831853f;
    camera->SetShakeOffset({SHAKE_AMPLITUDE * fade * std::sin(phase), 0.5f * SHAKE_AMPLITUDE * fade * std::cos(phase)});
}

bool HeroHitFeedback::EnsureOverlay() {
    if (_overlay) return true;
    engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return false;
    _overlay = &engine::GameObject::Create("HeroOverlay", &camera->gameObject());
    // New bands have no size or place yet, so the next ShowOverlay must lay them out.
    _bandsShown = false;
    for (std::size_t i = 0; i < _bands.size(); ++i) {
        auto& band = engine::GameObject::Create("Vignette", _overlay.get()).AddComponent<engine::SpriteRenderer>();
        band.SetSortingOrder(OVERLAY_ORDER);
        _bands[i] = &band;
    }
    engine::GameObject& banner = engine::GameObject::Create("KnockOut", _overlay.get());
    _knockOut = &banner.AddComponent<engine::TextRenderer>();
    _knockOut->SetText("K.O.");
    _knockOut->SetSize(KNOCK_OUT_SIZE);
    _knockOut->SetColor({1.0f, 0.86f, 0.2f, 1.0f});
    _knockOut->SetOutline({0.25f, 0.0f, 0.0f, 1.0f}, 0.08f);
    _knockOut->SetSortingOrder(OVERLAY_ORDER + 1);
    return true;
}

void HeroHitFeedback::ShowOverlay(float healthShare, float dt) {
    const bool inBattle = _hero->HpParent != nullptr && _hero->HpParent->activeInHierarchy();
    _vignetteShown = inBattle && !_hero->IsDead() && healthShare < LOW_HEALTH;
    _knockOutShown = _hero->IsDead();
    const bool hidden = !_vignetteShown && !_knockOutShown;
    // Nothing to show and nothing left to hide: this also keeps the overlay from being built
    // before its first use.
    if (hidden && (!_overlay || _overlayHidden)) return;
    if (!EnsureOverlay()) return;
    _overlayHidden = hidden;
    _overlay->SetActive(_vignetteShown || _knockOutShown);
    _knockOut->gameObject().SetActive(_knockOutShown);
    _knockOut->transform().SetLocalPosition({0, KNOCK_OUT_Y, 0});

    // Back to 0 when hidden, so each new vignette starts from its faintest beat.
    _pulse = _vignetteShown ? _pulse + dt : 0.0f;
    // The size comes from the camera the overlay hangs under, which need not be the current main
    // one.
    const auto* camera = _overlay->transform().parent() != nullptr
                             ? _overlay->transform().parent()->gameObject().GetComponent<engine::Camera>()
                             : nullptr;
    const float halfHeight = camera != nullptr ? camera->orthographicSize() : 0.0f;
    const float halfWidth = halfHeight * static_cast<float>(engine::SURFACE_WIDTH) / engine::SURFACE_HEIGHT;
    // Swings between 0.6 and 1. The absolute sine repeats every half turn, hence pi and not 2 pi:
    // one peak every 0.625 s.
    const float beat = 0.6f + 0.4f * std::fabs(std::sin(_pulse * VIGNETTE_PULSE_RATE * 3.1415926f));
    // Shown as it was for the camera's height as it was, the bands only pulse.
    const bool reshaped = !_bandsShown || std::bit_cast<std::uint32_t>(halfHeight) != _bandsHalfHeight;
    _bandsShown = _vignetteShown;
    _bandsHalfHeight = std::bit_cast<std::uint32_t>(halfHeight);
    for (std::size_t i = 0; i < _bands.size(); ++i) {
        engine::SpriteRenderer& band = *_bands[i];
        // At death the banner keeps the overlay active, so the bands must be switched off one by
        // one.
        if (!_vignetteShown) {
            band.gameObject().SetActive(false);
            continue;
        }
        if (reshaped) band.gameObject().SetActive(true);
        band.SetColor({0.85f, 0.0f, 0.0f, BAND_ALPHA * beat});
        // Past here is layout, needed only when the bands reappear or the camera's height changes.
        if (!reshaped) continue;
        const float depth = BAND_DEPTH[i % BAND_DEPTH.size()];
        // Three bands in a row share an edge: i = 7 gives depth 0.45 on edge 2, the bottom.
        const std::size_t edge = i / BAND_DEPTH.size();  // left, right, bottom, top
        if (edge < 2) {
            const float sign = edge == 0 ? -1.0f : 1.0f;
            // The pivot lies on the band's outer side, so it sits on the screen's edge and its
            // depth reaches inwards.
            band.SetPivot({edge == 0 ? 0.0f : 1.0f, 0.5f});
            band.SetSize({depth, 2.0f * halfHeight});
            band.transform().SetLocalPosition({sign * halfWidth, 0, 0});
        } else {
            const float sign = edge == 2 ? -1.0f : 1.0f;
            band.SetPivot({0.5f, edge == 2 ? 0.0f : 1.0f});
            band.SetSize({2.0f * halfWidth, depth});
            band.transform().SetLocalPosition({0, sign * halfHeight, 0});
        }
    }
}

}  // namespace flankfist
