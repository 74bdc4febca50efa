#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/ComponentType.h"
#include "engine/core/GameObject.h"

namespace engine {

// Reads a prefab property that lists objects of the same instance by path into `out`: the
// objects themselves (T = GameObject), their transforms (T = Transform) or one component of each.
// Returns "" or what went wrong, for the prefab's error message; `out` is refilled either way.
template <class T>
std::string ReadReferenceList(const nlohmann::json& value, const ObjectResolver& objects, std::vector<T*>& out) {
    out.clear();
    if (!value.is_array()) {
        return "expected a list of object paths";
    }
    for (const nlohmann::json& path : value) {
        if (!path.is_string()) {
            return "expected a list of object paths";
        }
        GameObject* object = objects.Find(path.get<std::string>());
        if (object == nullptr) {
            return "no object \"" + path.get<std::string>() + "\"";
        }
        T* target = nullptr;
        if constexpr (std::is_same_v<T, GameObject>) {
            target = object;
        } else if constexpr (std::is_same_v<T, Transform>) {
            target = &object->transform();
        } else {
            target = object->GetComponent<T>();
        }
        if (target == nullptr) {
            return "object \"" + object->Path() + "\" has no component of the type this list holds";
        }
        out.push_back(target);
    }
    return {};
}

}  // namespace engine
