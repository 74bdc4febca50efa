#pragma once

#include "engine/assets/ComponentType.h"
#include "engine/assets/ComponentTypeBuilder.h"
#include "engine/core/GameObject.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// The component types prefabs can name, by type name. A module that owns components lists them
// in one function (RegisterXxxComponents(ComponentRegistry&)), and the program calls those
// functions in one place at start-up, so adding a component never touches the prefab loader.
//
// A type name registered twice is refused with a logged error and the first registration stays:
// two modules claiming one name is a wiring fault that must show, not a silent override.
// Prefabs parsed against a registry point into it, so the registry outlives them. Registration
// happens at start-up on the main thread; lookups do not change the registry.
class ComponentRegistry {
public:
    ComponentRegistry() = default;
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    // T is made with its default constructor.
    template <class T>
    ComponentTypeBuilder<T> Register(std::string typeName) {
        return Register<T>(std::move(typeName), [](GameObject& object) -> T& { return object.AddComponent<T>(); });
    }

    // `factory` adds a T to the object it is given (for components built with arguments).
    template <class T>
    ComponentTypeBuilder<T> Register(std::string typeName, std::function<T&(GameObject&)> factory) {
        static_assert(std::is_base_of_v<Component, T>);
        return ComponentTypeBuilder<T>(
            Add(std::move(typeName), [factory = std::move(factory)](GameObject& object) -> Component& {
                return factory(object);
            }));
    }

    // nullptr when no type has that name.
    const ComponentType* Find(std::string_view typeName) const;

    // Every type name with its property names, in one string: two registries with the same
    // signature accept the same prefabs and build the same components from them.
    std::string Signature() const;

private:
    // nullptr (and a logged error) when the name is empty or taken.
    ComponentType* Add(std::string typeName, ComponentFactory factory);

    // Types sit behind pointers so that prefabs may keep pointing at them as types are added.
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> _types;
};

}  // namespace engine
