/*
 * Keeps the table of component types: Add creates an entry for the builder to fill with
 * properties, and Find hands it out for reading.
 */
#include "engine/assets/ComponentRegistry.h"

#include "engine/core/Log.h"

namespace engine {

const ComponentType* ComponentRegistry::Find(std::string_view typeName) const {
    const auto found = _types.find(typeName);
    return found == _types.end() ? nullptr : found->second.get();
}

std::string ComponentRegistry::Signature() const {
    std::string signature;
    // The map is sorted by name, so the order of registration does not change the result. A type
    // Mover with properties speed and target adds "Mover(speed,target,)".
    for (const auto& [name, type] : _types) {
        signature += name;
        signature += '(';
        for (const auto& property : type->properties) {
            signature += property.first;
            signature += ',';
        }
        signature += ')';
    }
    return signature;
}

ComponentType* ComponentRegistry::Add(std::string typeName, ComponentFactory factory) {
    if (typeName.empty()) {
        log::Error("a component type needs a name; registration refused");
        return nullptr;
    }
    if (_types.contains(typeName)) {
        log::Error("component type \"" + typeName + "\" is registered twice; keeping the first");
        return nullptr;
    }
    auto type = std::make_unique<ComponentType>();
    // Copied, since typeName itself is moved into the map key below.
    type->name = typeName;
    type->factory = std::move(factory);
    return _types.emplace(std::move(typeName), std::move(type)).first->second.get();
}

}  // namespace engine
