/*
 * Implements two lookups by name, objects by path and property binders by property name; both
 * answer a miss with nullptr.
 */
#include "engine/assets/ComponentType.h"

#include "engine/core/GameObject.h"

namespace engine {

GameObject* ObjectResolver::Find(std::string_view path) const {
    return path.empty() ? &_root : _root.FindChild(path);
}

const PropertyBinder* ComponentType::FindProperty(std::string_view property) const {
    const auto found = properties.find(property);
    return found == properties.end() ? nullptr : &found->second;
}

}  // namespace engine
