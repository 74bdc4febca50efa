#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"

namespace engine {
class SkeletonRenderer;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

namespace flankfist {

class Player;

// How the hero's fight feels, drawn and heard only (nothing the rules read changes):
// - a foe's landed blow flashes the hero red, shakes the picture briefly (the camera's shake
//   offset, never its position), pulses the rumble and plays a hit clip;
// - below 30 % health a red vignette pulses round the screen's edges;
// - the hero's death slows the game to DEATH_SLOW_SCALE for DEATH_SLOW_SECONDS of real time (the
//   game's time scale; every rule keeps its own game-time timing, only the frames it takes grow)
//   and shows a "K.O." banner until the result screen covers it.
// Lives on the hero's object; the vignette and banner hang under the main camera.
class HeroHitFeedback final : public engine::Component {
public:
    static constexpr float LOW_HEALTH = 0.3f;
    static constexpr float DEATH_SLOW_SCALE = 0.3f;
    static constexpr float DEATH_SLOW_SECONDS = 0.6f;

    static HeroHitFeedback& Attach(Player& hero);

    // A foe's blow has just landed on the (living) hero.
    void OnStruck();

    bool flashing() const { return _flashLeft > 0; }
    bool shaking() const { return _shakeLeft > 0; }
    bool vignetteShown() const { return _vignetteShown; }
    bool knockOutShown() const { return _knockOutShown; }
    bool slowingDown() const { return _slowLeft > 0; }

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    // The vignette and the banner under the current main camera; false when there is none.
    bool EnsureOverlay();
    void ShowOverlay(float healthShare, float dt);
    void Shake(float dt);
    // Starts the slow motion on the frame the hero falls and ends it after its real-time span, or
    // at once when the hero is back on its feet (or this feedback is switched off).
    void SlowDownAtDeath(float dt);
    void EndSlowDown();

    Player* _hero = nullptr;
    engine::SkeletonRenderer* _body = nullptr;
    float _flashLeft = 0;
    float _shakeLeft = 0;
    float _pulse = 0;
    float _slowLeft = 0;
    bool _wasDead = false;
    bool _vignetteShown = false;
    bool _knockOutShown = false;
    engine::ComponentRef<engine::GameObject> _overlay;
    bool _overlayHidden = false;  // the overlay, the banner and every band left inactive, the pulse at 0
    bool _bandsShown = false;            // every band active and laid out for _bandsHalfHeight
    std::uint32_t _bandsHalfHeight = 0;  // the camera's half height the bands were laid out for, its bits
    std::array<engine::SpriteRenderer*, 12> _bands{};
    engine::TextRenderer* _knockOut = nullptr;
};

}  // namespace flankfist
