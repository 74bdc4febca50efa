#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A colour with 8 bits per channel, as particles store their start colour.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    static Color32 From(Color c);
    Color ToColor() const;
    friend bool operator==(const Color32&, const Color32&) = default;
};

// One live particle, in the emitter's local space.
struct Particle {
    Vec2 position{};
    Vec2 velocity{};
    float remainingLifetime = 0.0f;
    float startLifetime = 0.0f;
    float size = 0.0f;
    Color32 startColor{};
};

// A small deterministic particle emitter. Each cycle of `duration` seconds starts with a burst of
// `burstCount` particles and emits `rateOverTime` per second; a looping emitter starts the next
// cycle, another one stops emitting after its first. Particles leave the origin in a direction
// drawn within `arc` degrees around `direction` (degrees from +x) at `startSpeed`, fall with
// `gravity` and die after `startLifetime`. Every random draw comes from a generator seeded with
// `seed` whenever the emitter is rewound, so a replay is exact.
//
// Playing, paused and stopped: a playing emitter ages and emits; a paused one freezes as it is;
// a stopped one emits nothing but lets its live particles run out their lives. Play, Pause, Stop
// and Rewind act on the emitters of the children too unless asked not to. The emitter advances in
// Update with the scaled frame time. Main thread only.
class ParticleSystem : public Component {
public:
    enum class Status { Stopped, Playing, Paused };

    float duration = 1.0f;
    bool looping = false;
    bool playOnAwake = true;
    float startLifetime = 0.5f;
    float startSpeed = 2.0f;
    float startSize = 0.2f;
    Color startColor{};
    // When set, a particle's colour is its start colour times colorOverLifetimeColor.
    bool colorOverLifetime = false;
    Color colorOverLifetimeColor{};
    int burstCount = 10;
    float rateOverTime = 0.0f;
    float direction = 90.0f;
    float arc = 360.0f;
    float gravity = 0.0f;
    int maxParticles = 200;
    std::uint32_t seed = 1;

    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true);
    // Back to time 0: live particles cleared, the generator reseeded, the status unchanged.
    void Rewind(bool withChildren = true);

    Status status() const { return _status; }
    bool isPlaying() const { return _status == Status::Playing; }
    bool isPaused() const { return _status == Status::Paused; }
    bool isStopped() const { return _status == Status::Stopped; }
    // Seconds into the current cycle.
    float time() const { return _time; }
    bool IsAlive() const { return isPlaying() || !_particles.empty(); }

    const std::vector<Particle>& particles() const { return _particles; }
    // Copies the live particles into `out` and returns how many.
    std::size_t GetParticles(std::vector<Particle>& out) const;
    // Replaces the live particles (at most maxParticles are kept).
    void SetParticles(const std::vector<Particle>& particles);
    // The colour a particle is drawn in now.
    Color ParticleColor(const Particle& particle) const;

    // Moves the emitter on by `seconds`; Update calls it with Time::deltaTime().
    void Advance(float seconds);

protected:
    void Start() override;
    void Update() override;

private:
    template <class Action>
    void ForEach(bool withChildren, Action action);
    void Emit(int count);
    float Random01();

    Status _status = Status::Stopped;
    float _time = 0.0f;
    float _emitDebt = 0.0f;  // fractional particles owed by rateOverTime
    bool _burstDone = false;
    bool _played = false;  // seeded by a first Play or a Rewind
    std::uint32_t _random = 1;
    std::vector<Particle> _particles;
};

}  // namespace engine
