#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ExactCast.h"
#include "engine/core/Transform.h"

namespace engine {

// A named node of the scene graph. Parents own their children; the world owns the roots.
// Create objects with GameObject::Create and remove them with GameObject::Destroy, which takes
// effect at the end of the frame (the object keeps working until then).
class GameObject {
public:
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Creates the object in the current world, under `parent` or as a root of the active scene.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    static void Destroy(GameObject& object);
    // Finds an active root (or a path from it, "Canvas/Battle/Left") by name; nullptr when absent.
    static GameObject* Find(std::string_view path);

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // A label for telling kinds of object apart ("Enemy", "Player"); empty when the object has none.
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    // Whether the object carries `tag`. An object without a tag carries none, not even "".
    bool CompareTag(std::string_view tag) const { return !_tag.empty() && _tag == tag; }

    bool activeSelf() const { return _active; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool isDestroyed() const { return _pendingDestroy; }
    // Expires when the object is freed, so that a service holding on to the object across frames
    // (a tween) notices without touching freed memory.
    std::weak_ptr<const void> lifetimeToken() const { return _lifetime; }

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }

    GameObject* parent() const { return _parent; }
    std::size_t childCount() const { return _children.size(); }
    GameObject& child(std::size_t index) const { return *_children.at(index); }
    // Re-parents the object (nullptr makes it a root). With keepWorldPosition the world position
    // is kept; otherwise the local values are kept.
    void SetParent(GameObject* parent, bool keepWorldPosition = false);
    // Finds a descendant by a slash-separated path of names ("HpParent/HpTxt"); nullptr when absent.
    GameObject* FindChild(std::string_view path) const;
    // "Root/Child/Grandchild", for messages and traces.
    std::string Path() const;
    // The same path written over `out`, reusing its storage (per-frame callers allocate nothing).
    void WritePath(std::string& out) const;

    // `component` as a T, or null (most lookups the frame makes are of final classes: see CastTo).
    template <class T>
    static T* As(Component* component) {
        return CastTo<T>(component);
    }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        static_cast<Component&>(ref)._work = Component::WorkOf<T>();
        Attach(std::move(owned));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            if (auto* t = As<T>(c.get()); t && !c->IsDestroyed()) {
                return t;
            }
        }
        return nullptr;
    }

    // Every component of type T on this object (not its children), in the order they were added.
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : _components) {
            if (auto* t = As<T>(c.get()); t && !c->IsDestroyed()) {
                out.push_back(t);
            }
        }
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const auto& ch : _children) {
            if (T* found = ch->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) {
            return;
        }
        for (const auto& c : _components) {
            if (auto* t = As<T>(c.get()); t && !c->IsDestroyed()) {
                out.push_back(t);
            }
        }
        for (const auto& ch : _children) {
            ch->GetComponentsInChildren<T>(out, includeInactive);
        }
    }

    // The first component of type T for which `match` holds, visited in GetComponentsInChildren's
    // order; nullptr when none does. Builds no list, so per-frame lookups allocate nothing.
    template <class T, class Match>
    T* FindComponentInChildren(const Match& match, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) {
            return nullptr;
        }
        for (const auto& c : _components) {
            if (auto* t = As<T>(c.get()); t && !c->IsDestroyed() && match(*t)) {
                return t;
            }
        }
        for (const auto& ch : _children) {
            if (T* found = ch->FindComponentInChildren<T>(match, includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    std::size_t componentCount() const { return _components.size(); }

private:
    friend class World;
    friend class Component;

    GameObject(World& world, std::string name);
    void Attach(std::unique_ptr<Component> component);
    // Runs the hooks for a change of activeInHierarchy across this subtree.
    void PropagateActivation();

    World& _world;
    std::string _name;
    std::string _tag;
    Transform _transform;
    bool _active = true;
    bool _pendingDestroy = false;
    bool _persistent = false;  // survives scene loads (roots only)
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::shared_ptr<const int> _lifetime = std::make_shared<const int>(0);
};

}  // namespace engine
