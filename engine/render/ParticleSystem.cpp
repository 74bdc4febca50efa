/*
 * Simulates particles in the emitter's local space. Update hands the frame time to Advance, which
 * moves and removes old particles first and then, while playing, emits bursts and the steady rate
 * through Emit, cutting the step at cycle ends. Play, Pause, Stop and Rewind change the state
 * Advance reads, on this emitter or, through ForEach, on the children's too. Emit takes its draws
 * from Random01, so their number and order are part of what makes a replay exact.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Clamping comes first so that the cast cannot overflow: 1.7 gives 255, and 0.5 gives 127.5,
// rounded to 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

constexpr float DEGREES_TO_RADIANS = 3.14159265358979f / 180.0f;

}  // namespace

Color32 Color32::From(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Color Color32::ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

template <class Action>
void ParticleSystem::ForEach(bool withChildren, Action action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    std::vector<ParticleSystem*> all;
    gameObject().GetComponentsInChildren(all, true);
    for (ParticleSystem* system : all) {
        action(*system);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        if (!s._played) {
            s._played = true;
            // A xorshift state of 0 would stay 0 for ever, so seed 0 is run as 1.
            s._random = s.seed == 0 ? 1 : s.seed;
        }
        // An emitter stopped midway has _time below duration, so it skips this reset and resumes
        // its cycle without a second burst.
        if (s._status == Status::Stopped && !s.looping && s._time >= s.duration) {
            // A finished emitter plays again from the start of a cycle.
            s._time = 0.0f;
            s._burstDone = false;
            s._emitDebt = 0.0f;
        }
        s._status = Status::Playing;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        if (s._status == Status::Playing) {
            s._status = Status::Paused;
        }
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) { s._status = Status::Stopped; });
}

void ParticleSystem::Rewind(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        s._time = 0.0f;
        s._emitDebt = 0.0f;
        s._burstDone = false;
        s._particles.clear();
        s._played = true;
        s._random = s.seed == 0 ? 1 : s.seed;
    });
}

std::size_t ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out = _particles;
    return out.size();
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles) {
    const std::size_t keep = std::min(particles.size(), static_cast<std::size_t>(std::max(0, maxParticles)));
    _particles.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(keep));
}

Color ParticleSystem::ParticleColor(const Particle& particle) const {
    Color c = particle.startColor.ToColor();
    if (colorOverLifetime) {
        c = {c.r * colorOverLifetimeColor.r, c.g * colorOverLifetimeColor.g, c.b * colorOverLifetimeColor.b,
             c.a * colorOverLifetimeColor.a};
    }
    return c;
}

void ParticleSystem::Advance(float seconds) {
    if (_status == Status::Paused || seconds <= 0.0f) {
        return;
    }
    for (Particle& p : _particles) {
        p.velocity.y -= gravity * seconds;
        p.position.x += p.velocity.x * seconds;
        p.position.y += p.velocity.y * seconds;
        p.remainingLifetime -= seconds;
    }
    // Removing the dead before emitting frees their places under maxParticles for this step's new
    // particles.
    std::erase_if(_particles, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
    if (_status != Status::Playing) {
        return;
    }
    if (!_burstDone) {
        _burstDone = true;
        Emit(burstCount);
    }
    float step = seconds;
    while (step > 0.0f) {
        // Only the part of the step inside this cycle counts. With duration 1, _time 0.95 and a
        // step of 0.1, about 0.05 is used here; a looping emitter then wraps, bursts and spends
        // the other 0.05 in the next cycle.
        const float inCycle = std::min(step, std::max(0.0f, duration - _time));
        _emitDebt += rateOverTime * inCycle;
        // Whole particles are emitted and the fraction is carried over: 10 per second at 0.016 s
        // adds 0.16 a call, so the first one comes on the seventh call and 0.12 stays owed.
        const int due = static_cast<int>(_emitDebt);
        _emitDebt -= static_cast<float>(due);
        Emit(due);
        _time += inCycle;
        step -= inCycle;
        if (_time < duration) {
            break;
        }
        if (!looping) {
            _status = Status::Stopped;
            break;
        }
        _time = 0.0f;
        Emit(burstCount);
        // With no duration inCycle is 0 and step never shrinks, so the loop would not end without
        // this break.
        if (duration <= 0.0f) {
            break;
        }
    }
}

void ParticleSystem::Start() {
    if (playOnAwake && !_played) {
        Play(false);
    }
}

void ParticleSystem::Update() { Advance(Time::deltaTime()); }

// Particles beyond maxParticles are dropped, not owed: Advance has already taken them off
// _emitDebt.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < maxParticles; ++i) {
        // An arc of 60 around direction 90 gives angles from 60 up to just under 120 degrees. The
        // speed below lies between half of startSpeed and the whole.
        const float angle = (direction + (Random01() - 0.5f) * arc) * DEGREES_TO_RADIANS;
        const float speed = startSpeed * (0.5f + 0.5f * Random01());
        Particle p;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.startLifetime = startLifetime;
        p.remainingLifetime = startLifetime;
        p.size = startSize;
        p.startColor = Color32::From(startColor);
        _particles.push_back(p);
    }
}

float ParticleSystem::Random01() {
    // xorshift32: small, fast and the same on every platform.
    _random ^= _random << 13;
    _random ^= _random >> 17;
    _random ^= _random << 5;
    // The top 24 bits fit a float exactly, so the result reaches 0 but stays below 1.
    return static_cast<float>(_random >> 8) / static_cast<float>(1u << 24);
}

}  // namespace engine
