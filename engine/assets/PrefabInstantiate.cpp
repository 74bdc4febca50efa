#include "engine/assets/Prefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// A component of the new tree with the template entry it came from.
struct Built {
    const PrefabComponent* entry;
    Component* component;
};

// Creates the objects and components below `object`, which is already inactive in the
// hierarchy, so no component hears Awake yet.
void BuildTree(const PrefabObject& node, GameObject& object, std::vector<Built>& built) {
    object.SetTag(node.tag);
    Transform& transform = object.transform();
    transform.SetLocalPosition(node.position);
    transform.SetLocalRotation(node.rotation);
    transform.SetLocalScale(node.scale);
    for (const PrefabComponent& entry : node.components) {
        Component& component = entry.type->factory(object);
        if (!entry.enabled) {
            component.SetEnabled(false);
        }
        built.push_back({&entry, &component});
    }
    for (const PrefabObject& childNode : node.children) {
        GameObject& child = GameObject::Create(childNode.name, &object);
        child.SetActive(childNode.active);
        BuildTree(childNode, child, built);
    }
}

}  // namespace

GameObject* Instantiate(const Prefab& prefab, GameObject* parent) {
    const PrefabObject& node = prefab.root();
    // Made as an inactive root and moved under `parent` only once it is whole: a failed build is
    // never seen among the parent's children.
    GameObject& root = GameObject::Create(node.name);
    root.SetActive(false);
    std::vector<Built> built;
    BuildTree(node, root, built);

    const ObjectResolver objects(root);
    bool failed = false;
    for (const Built& b : built) {
        for (const auto& [name, apply] : b.entry->properties) {
            const std::string error = apply(*b.component, objects);
            if (!error.empty()) {
                log::Error("prefab \"" + prefab.source() + "\": object \"" + b.component->gameObject().Path() +
                           "\": component \"" + b.entry->type->name + "\": property \"" + name + "\": " + error);
                failed = true;
            }
        }
    }
    if (failed) {
        log::Error("prefab \"" + prefab.source() + "\": not instantiated");
        GameObject::Destroy(root);
        return nullptr;
    }
    if (parent != nullptr) {
        root.SetParent(parent);
    }
    root.SetActive(node.active);
    return &root;
}

}  // namespace engine
