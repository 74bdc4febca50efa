#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

class GameObject;
class Transform;
class World;

// Behaviour attached to a GameObject. The world calls the hooks on the main thread:
//   Awake      once, when the component first finds its object active in the hierarchy
//   OnEnable   after Awake, and whenever it becomes active and enabled again
//   Start      once, before the first Update it receives (the frame after it was added at the earliest
//              when added during another component's Update)
//   Update / LateUpdate   every frame while active and enabled
//   OnDisable  when it stops being active and enabled (also before OnDestroy)
//   OnDestroy  once, at the end of the frame in which its object was destroyed
// The object owns its components; a component never outlives its object. The world visits a
// component each frame only for the hooks its class overrides of Start, Update and LateUpdate
// (GameObject::AddComponent tells it which), so a component with none of them costs nothing
// per frame.
//
// A component with nothing to do in its Update for a while may leave the update pass
// (LeaveUpdatePass) and come back to its own place in it (RejoinUpdatePass); nothing else about it
// changes: no OnDisable or OnEnable, its Start and LateUpdate still come. Back during a pass, it is
// visited in that pass if the pass has not yet reached its place, and from the next frame
// otherwise: the frames it is visited in are those it would be visited in had it never left.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *_owner; }
    Transform& transform() const { return *_transform; }

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

protected:
    Component() = default;

    // Out of the update pass until RejoinUpdatePass; either is a no-op when already so. The choice
    // outlives a disable or a hide: a component enabled again while out stays out.
    void LeaveUpdatePass();
    void RejoinUpdatePass();
    bool inUpdatePass() const { return !IsResting(); }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class ComponentList;
    friend class GameObject;
    friend class World;

    // Bits of `_work`: the per-frame hooks the component's class overrides.
    enum Work : std::uint8_t { WORK_START = 1, WORK_UPDATE = 2, WORK_LATE_UPDATE = 4 };

    // Declared in T or a base between T and Component, &T::Hook has a type other than
    // Component's own (or is out of reach here, which only an override can make it).
    template <class T>
    static constexpr std::uint8_t WorkOf() {
        std::uint8_t work = 0;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::Start), void (Component::*)()>; }) {
            work |= WORK_START;
        }
        if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; }) {
            work |= WORK_UPDATE;
        }
        if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; }) {
            work |= WORK_LATE_UPDATE;
        }
        return work;
    }

    GameObject* _owner = nullptr;
    Transform* _transform = nullptr;  // the owner's, kept here so the per-frame reads stay inline
    std::uint64_t _order = 0;  // place in the world's order of additions
    std::uint8_t _work = WORK_START | WORK_UPDATE | WORK_LATE_UPDATE;
    bool _inUpdates = false;
    bool _inLateUpdates = false;
    bool _enabled = true;
    bool _awoken = false;
    // Bits of `_phase`: where the component is in its life, and whether it left the update pass
    // (resting). The per-frame passes read them at once.
    enum Phase : std::uint8_t { PHASE_STARTED = 1, PHASE_LIVE = 2, PHASE_DESTROYED = 4, PHASE_RESTING = 8 };
    bool IsStarted() const { return (_phase & PHASE_STARTED) != 0; }
    bool IsLive() const { return (_phase & PHASE_LIVE) != 0; }  // between OnEnable and OnDisable
    bool IsDestroyed() const { return (_phase & PHASE_DESTROYED) != 0; }
    bool IsResting() const { return (_phase & PHASE_RESTING) != 0; }
    // Started, live, not destroyed and not resting: what the update pass asks of a component
    // before its Update. `_phase` holds no other bits, so this is one comparison.
    bool IsUpdating() const { return _phase == (PHASE_STARTED | PHASE_LIVE); }
    // Started, live and not destroyed, resting or not: what the late-update pass asks.
    bool IsRunning() const { return (_phase | PHASE_RESTING) == (PHASE_STARTED | PHASE_LIVE | PHASE_RESTING); }
    // Live and not destroyed, but not started yet: the update pass starts it.
    bool AwaitsStart() const { return (_phase & ~PHASE_RESTING) == PHASE_LIVE; }
    void SetPhase(Phase phase, bool on) {
        _phase = static_cast<std::uint8_t>(on ? _phase | phase : _phase & ~phase);
    }
    std::uint8_t _phase = 0;
};

}  // namespace engine
