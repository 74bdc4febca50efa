#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Component;
class GameObject;

// Looks up the objects of one prefab instance while its properties are applied, by a path of
// names from the instance's root: "HpParent/HpTxt" is a grandchild, "" is the root itself. The
// whole tree exists by then, so a property may name an object that comes later in the file.
class ObjectResolver {
public:
    explicit ObjectResolver(GameObject& root) : _root(root) {}
    // nullptr when no object has that path.
    GameObject* Find(std::string_view path) const;

private:
    GameObject& _root;
};

// A property value converted when the prefab was loaded, applied to each new component before
// its Awake. Returns "" or what went wrong (a reference naming no object of the instance).
using PropertyApply = std::function<std::string(Component& component, const ObjectResolver& objects)>;
// Converts the JSON value of one property at load time: "" with `out` set, or what is wrong with
// the value ("expected a number"). Runs once per prefab, not once per instance.
using PropertyBinder = std::function<std::string(const nlohmann::json& value, PropertyApply& out)>;
// Adds the component to `object` and returns it. The object is inactive while this runs, so the
// component's Awake waits until its properties are applied.
using ComponentFactory = std::function<Component&(GameObject& object)>;

// A component type a prefab can name: its factory and the properties it accepts, by name.
struct ComponentType {
    std::string name;
    ComponentFactory factory;
    std::map<std::string, PropertyBinder, std::less<>> properties;

    const PropertyBinder* FindProperty(std::string_view property) const;
};

}  // namespace engine
