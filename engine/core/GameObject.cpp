/*
 * Keeps a tree of objects in which each parent owns its children, and keeps components in step
 * with whether their object is active. An object counts as active only if it and all its ancestors
 * are. SetActive and SetParent can both change that, and then PropagateActivation walks down the
 * subtree telling the world about each component.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : _world(world), _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    return World::Current().CreateObject(std::move(name), parent);
}

void GameObject::Destroy(GameObject& object) { object._world.MarkForDestroy(object); }

GameObject* GameObject::Find(std::string_view path) {
    const auto slash = path.find('/');
    // For "A/B/C" the root "A" is looked up here and "B/C" is left to FindChild.
    GameObject* root = World::Current().FindRoot(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) {
        return root;
    }
    return root->FindChild(path.substr(slash + 1));
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->_parent) {
        if (!o->_active) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (_active == active) {
        return;
    }
    _active = active;
    _world.SceneChanged();
    PropagateActivation();
}

void GameObject::PropagateActivation() {
    const bool on = activeInHierarchy();
    // Indexing with the size read afresh stays valid if the vector grows during the calls.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& c = *_components[i];
        if (on) {
            _world.Activate(c);
        } else {
            _world.Deactivate(c);
        }
    }
    for (std::size_t i = 0; i < _children.size(); ++i) {
        // Below a child that is itself inactive nothing was active before or is now, so its
        // subtree is skipped.
        if (_children[i]->_active) {
            _children[i]->PropagateActivation();
        }
    }
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
    if (parent == _parent) {
        return;
    }
    for (GameObject* p = parent; p; p = p->_parent) {
        if (p == this) {
            return;  // would make a cycle
        }
    }
    // Both are read under the old parent, before Detach, to compare with the new place.
    const Vec3 world = _transform.position();
    const bool wasActive = activeInHierarchy();
    // From here `owned` is what keeps this object alive until its new holder takes it.
    std::unique_ptr<GameObject> owned = _world.Detach(*this);
    if (parent) {
        _parent = parent;
        parent->_children.push_back(std::move(owned));
    } else {
        _world.AttachAsRoot(std::move(owned));
    }
    if (keepWorldPosition) {
        _transform.SetPosition(world);
    }
    // A move between two active parents, or two inactive ones, leaves the components alone.
    if (wasActive != activeInHierarchy()) {
        PropagateActivation();
    }
}

// An empty path yields this object. Among siblings of the same name only the first is followed,
// with no return to the others.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& ch : node->_children) {
            if (ch->_name == part) {
                next = ch.get();
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(node);
}

std::string GameObject::Path() const {
    std::string path;
    WritePath(path);
    return path;
}

// Recurses up to the root, which clears `out`; names are then appended on the way back down, as in
// "Root/Arm/Hand".
void GameObject::WritePath(std::string& out) const {
    if (_parent) {
        _parent->WritePath(out);
        out += '/';
    } else {
        out.clear();
    }
    out += _name;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    // The back pointers are set before Register, so the world receives a component that can
    // already reach its object.
    ref._owner = this;
    ref._transform = &_transform;
    _components.push_back(std::move(component));
    _world.Register(ref);
}

}  // namespace engine
