#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/GameObject.h"

namespace engine {

// A pointer to a component (or to a GameObject) that turns null once its object is freed, so a
// holder of another object's parts (a scroll area's content, a foe's target, a layer's root) never
// touches freed memory when that object is destroyed first. Until the end of the frame in which it
// is destroyed an object still works, and so does the reference.
template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    // Implicit on purpose: references are assigned from plain pointers.
    ComponentRef(T* target) : _target(target), _lifetime(LifetimeOf(target)) {}

    T* get() const { return _lifetime.expired() ? nullptr : _target; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    static std::weak_ptr<const void> LifetimeOf(T* target) {
        if (target == nullptr) return {};
        if constexpr (std::is_base_of_v<GameObject, T>) {
            return target->lifetimeToken();
        } else {
            return target->gameObject().lifetimeToken();
        }
    }

    T* _target = nullptr;
    std::weak_ptr<const void> _lifetime;
};

}  // namespace engine
