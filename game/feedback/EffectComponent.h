#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace flankfist {

// Base of the self-timing effect components. While its object is active it counts unscaled
// seconds; once `duration` has passed it reports `onComplete` (with its object) and clears itself:
// not in use, timer 0, object hidden. A negative duration never clears. Main thread only.
class EffectComponent : public engine::Component {
public:
    using CompleteCallback = std::function<void(engine::GameObject&)>;

    bool isDirty = false;
    float duration = 0.0f;

    const CompleteCallback& onComplete() const { return _onComplete; }
    void SetOnComplete(CompleteCallback callback) { _onComplete = std::move(callback); }
    engine::Transform* tran() const { return _tran; }
    float timer() const { return _timer; }

    virtual void OnPlay();
    virtual void OnClear();
    virtual void OnAwake();
    virtual void OnStart();

protected:
    void Awake() override { OnAwake(); }
    void Start() override { OnStart(); }
    void Update() override;

    engine::Transform* _tran = nullptr;

private:
    float _timer = 0.0f;
    CompleteCallback _onComplete;
};

}  // namespace flankfist
