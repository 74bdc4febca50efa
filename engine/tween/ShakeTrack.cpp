#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/ShakeRandom.h"
#include "engine/tween/TweenTrack.h"

namespace engine {
namespace {

class ShakeTrack final : public TweenTrack {
public:
    ShakeTrack(Transform& target, float duration, Vec2 strength, int vibrato, float randomness)
        : _target(target),
          _strength(strength),
          // At least two legs, so that even a short shake leaves the start and comes back.
          _legs(std::max(2, static_cast<int>(std::lround(std::max(1, vibrato) * duration)))),
          _randomness(std::clamp(randomness, 0.0f, 180.0f)) {}

    void Begin(ShakeRandom& random) override {
        const Vec3 p = _target.localPosition();
        _origin = {p.x, p.y};
        // Points 0 and _legs are the start position; the ones between turn back and shrink.
        _points.assign(static_cast<std::size_t>(_legs) + 1, Vec2{});
        float angle = random.Range(0.0f, 360.0f);
        for (int i = 1; i < _legs; ++i) {
            if (i > 1) {
                angle += 180.0f + random.Range(-_randomness, _randomness);
            }
            const float size = 1.0f - static_cast<float>(i) / static_cast<float>(_legs);
            const float radians = angle * std::numbers::pi_v<float> / 180.0f;
            _points[static_cast<std::size_t>(i)] = {std::cos(radians) * _strength.x * size,
                                                    std::sin(radians) * _strength.y * size};
        }
    }

    void Apply(float p) override {
        if (_points.empty()) {
            return;  // not begun
        }
        const float along = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(_legs);
        const int leg = std::min(static_cast<int>(along), _legs - 1);
        const float f = along - static_cast<float>(leg);
        const Vec2 a = _points[static_cast<std::size_t>(leg)];
        const Vec2 b = _points[static_cast<std::size_t>(leg) + 1];
        Vec3 position = _target.localPosition();
        position.x = _origin.x + a.x + (b.x - a.x) * f;
        position.y = _origin.y + a.y + (b.y - a.y) * f;
        _target.SetLocalPosition(position);
    }

private:
    Transform& _target;
    Vec2 _strength;
    int _legs;
    float _randomness;
    Vec2 _origin{};
    std::vector<Vec2> _points;
};

}  // namespace

std::unique_ptr<TweenTrack> MakeShakeTrack(Transform& target, float duration, Vec2 strength, int vibrato,
                                           float randomness) {
    return std::make_unique<ShakeTrack>(target, duration, strength, vibrato, randomness);
}

}  // namespace engine
