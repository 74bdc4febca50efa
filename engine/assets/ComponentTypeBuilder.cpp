/*
 * Stores the properties a component type declares and builds the binders that convert their JSON
 * values. A binder runs on the value at load and leaves behind an apply function, which later sets
 * the value on a component. The binders differ in how much they settle at load: an enum
 * everything, a reference the form of its path, a deferred value nothing. Binders and apply
 * functions report by string, empty for success, while a refused declaration is logged.
 */
#include "engine/assets/ComponentTypeBuilder.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace engine::prefab_detail {
namespace {

// Keys every component entry of a prefab has for itself; Parser::Component in Prefab.cpp reads
// them, and the two lists change together.
bool IsReservedKey(std::string_view name) { return name == "type" || name == "enabled"; }

// Paths are names joined by '/', as GameObject::FindChild reads them.
bool IsWellFormedPath(const std::string& path) {
    if (path.empty()) {
        return true;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        // An empty name between, before or after slashes is refused. In "a//b" the second search
        // starts at 2 and finds a slash at 2; in "a/" it starts at 2, which is the size. This test
        // must come before the npos test, or "a/" would pass.
        if (slash == start || start == path.size()) {
            return false;
        }
        if (slash == std::string::npos) {
            return true;
        }
        start = slash + 1;
    }
}

}  // namespace

void AddProperty(ComponentType* type, std::string name, PropertyBinder binder) {
    if (type == nullptr) {
        return;
    }
    if (name.empty() || IsReservedKey(name)) {
        log::Error("component type \"" + type->name + "\": property name \"" + name + "\" is not allowed");
        return;
    }
    // The name is copied into the map because the message below still needs it. emplace leaves an
    // existing entry untouched, which is how the first binder stays.
    if (!type->properties.emplace(name, std::move(binder)).second) {
        log::Error("component type \"" + type->name + "\": property \"" + name + "\" is registered twice; keeping the first");
    }
}

PropertyBinder EnumBinder(std::vector<std::string> names, std::function<void(Component&, std::size_t)> assign) {
    return [names = std::move(names), assign = std::move(assign)](const nlohmann::json& value,
                                                                   PropertyApply& out) -> std::string {
        if (value.is_string()) {
            const auto& text = value.get_ref<const std::string&>();
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (names[i] == text) {
                    // The text is matched once, at load, and the apply function keeps just the
                    // index. `assign` is copied, not moved, as the binder may run again for
                    // another prefab.
                    out = [assign, i](Component& component, const ObjectResolver&) {
                        assign(component, i);
                        return std::string();
                    };
                    return {};
                }
            }
        }
        std::string expected = "expected one of";
        for (std::size_t i = 0; i < names.size(); ++i) {
            expected += (i == 0 ? " \"" : ", \"") + names[i] + "\"";
        }
        return expected;
    };
}

PropertyBinder ReferenceBinder(std::function<std::string(Component&, GameObject*)> assign) {
    return [assign = std::move(assign)](const nlohmann::json& value, PropertyApply& out) -> std::string {
        if (value.is_null()) {
            out = [assign](Component& component, const ObjectResolver&) { return assign(component, nullptr); };
            return {};
        }
        if (!value.is_string() || !IsWellFormedPath(value.get_ref<const std::string&>())) {
            return "expected a path of object names from the prefab's root (\"HpParent/HpTxt\"), or null";
        }
        // The path can only be looked up at apply time, because it names an object of the instance
        // being built, not of the file.
        out = [assign, path = value.get<std::string>()](Component& component, const ObjectResolver& objects) {
            GameObject* object = objects.Find(path);
            if (object == nullptr) {
                return "no object at path \"" + path + "\" in this prefab";
            }
            return assign(component, object);
        };
        return {};
    };
}

PropertyBinder DeferredBinder(std::function<std::string(Component&, const nlohmann::json&, const ObjectResolver&)> apply) {
    return [apply = std::move(apply)](const nlohmann::json& value, PropertyApply& out) -> std::string {
        // The value is copied because the parsed document does not outlive loading; the shared
        // pointer lets copies of the apply function use one JSON value.
        out = [apply, kept = std::make_shared<const nlohmann::json>(value)](Component& component,
                                                                             const ObjectResolver& objects) {
            return apply(component, *kept, objects);
        };
        return {};
    };
}

}  // namespace engine::prefab_detail
