#pragma once

#include <memory>

#include "engine/core/GameObject.h"

namespace engine {

// A pointer to a component on another object that turns null once that object is freed, so a
// widget holding its parts (a scroll area's content, a button's picture) never touches freed
// memory when a part is destroyed first. Until the end of the frame in which it is destroyed an
// object still works, and so does the reference.
template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    // Implicit on purpose: references are assigned from plain pointers.
    ComponentRef(T* target)
        : _target(target), _lifetime(target ? target->gameObject().lifetimeToken() : std::weak_ptr<const void>()) {}

    T* get() const { return _lifetime.expired() ? nullptr : _target; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* _target = nullptr;
    std::weak_ptr<const void> _lifetime;
};

}  // namespace engine
