#pragma once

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
// The object owns its components; a component never outlives its object.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *_owner; }
    Transform& transform() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

protected:
    Component() = default;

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
    friend class GameObject;
    friend class World;

    GameObject* _owner = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false;  // between OnEnable and OnDisable
    bool _destroyed = false;
};

}  // namespace engine
