#include "engine/tween/TweenTrack.h"

#include <algorithm>
#include <utility>

#include "engine/core/Transform.h"

namespace engine {
namespace {

float Lerp(float from, float to, float p) { return from + (to - from) * p; }

class ScaleTrack final : public TweenTrack {
public:
    ScaleTrack(Transform& target, Vec3 to) : _target(target), _to(to) {}
    void Begin(ShakeRandom&) override { _from = _target.localScale(); }
    void Apply(float p) override {
        _target.SetLocalScale({Lerp(_from.x, _to.x, p), Lerp(_from.y, _to.y, p), Lerp(_from.z, _to.z, p)});
    }

private:
    Transform& _target;
    Vec3 _to;
    Vec3 _from{};
};

class MoveTrack final : public TweenTrack {
public:
    MoveTrack(Transform& target, std::optional<float> toX, std::optional<float> toY)
        : _target(target), _toX(toX), _toY(toY) {}
    void Begin(ShakeRandom&) override { _from = _target.localPosition(); }
    void Apply(float p) override {
        Vec3 position = _target.localPosition();
        if (_toX) {
            position.x = Lerp(_from.x, *_toX, p);
        }
        if (_toY) {
            position.y = Lerp(_from.y, *_toY, p);
        }
        _target.SetLocalPosition(position);
    }

private:
    Transform& _target;
    std::optional<float> _toX;
    std::optional<float> _toY;
    Vec3 _from{};
};

class AlphaTrack final : public TweenTrack {
public:
    AlphaTrack(Color& color, float to) : _color(color), _to(to) {}
    void Begin(ShakeRandom&) override { _from = _color.a; }
    void Apply(float p) override { _color.a = std::clamp(Lerp(_from, _to, p), 0.0f, 1.0f); }

private:
    Color& _color;
    float _to;
    float _from = 0.0f;
};

class FloatTrack final : public TweenTrack {
public:
    FloatTrack(FloatGetter getter, FloatSetter setter, float to, bool clampToUnit)
        : _getter(std::move(getter)), _setter(std::move(setter)), _to(to), _clampToUnit(clampToUnit) {}
    void Begin(ShakeRandom&) override { _from = _getter(); }
    void Apply(float p) override {
        const float value = Lerp(_from, _to, p);
        _setter(_clampToUnit ? std::clamp(value, 0.0f, 1.0f) : value);
    }

private:
    FloatGetter _getter;
    FloatSetter _setter;
    float _to;
    bool _clampToUnit;
    float _from = 0.0f;
};

class ValueTrack final : public TweenTrack {
public:
    ValueTrack(float from, float to, FloatSetter onUpdate) : _from(from), _to(to), _onUpdate(std::move(onUpdate)) {}
    void Begin(ShakeRandom&) override {}
    void Apply(float p) override { _onUpdate(Lerp(_from, _to, p)); }

private:
    float _from;
    float _to;
    FloatSetter _onUpdate;
};

}  // namespace

std::unique_ptr<TweenTrack> MakeScaleTrack(Transform& target, Vec3 to) {
    return std::make_unique<ScaleTrack>(target, to);
}

std::unique_ptr<TweenTrack> MakeMoveTrack(Transform& target, std::optional<float> toX, std::optional<float> toY) {
    return std::make_unique<MoveTrack>(target, toX, toY);
}

std::unique_ptr<TweenTrack> MakeAlphaTrack(Color& color, float toAlpha) {
    return std::make_unique<AlphaTrack>(color, toAlpha);
}

std::unique_ptr<TweenTrack> MakeFloatTrack(FloatGetter getter, FloatSetter setter, float to, bool clampToUnit) {
    return std::make_unique<FloatTrack>(std::move(getter), std::move(setter), to, clampToUnit);
}

std::unique_ptr<TweenTrack> MakeValueTrack(float from, float to, FloatSetter onUpdate) {
    return std::make_unique<ValueTrack>(from, to, std::move(onUpdate));
}

}  // namespace engine
