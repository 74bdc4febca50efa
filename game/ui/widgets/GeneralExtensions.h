#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace flankfist {

// Small helpers for optional callbacks and containers that may be absent ("absent" is an empty
// std::function, a null pointer or an empty std::optional).
struct GeneralExtensions {
    // Invokes the action when it is set; returns whether it ran.
    template <class... Args, class... Values>
    static bool InvokeGracefully(const std::function<void(Args...)>& action, Values&&... values) {
        if (!action) {
            return false;
        }
        action(std::forward<Values>(values)...);
        return true;
    }

    template <class T>
    static bool IsArrayNullOrEmpty(const std::vector<T>* array) {
        return array == nullptr || array->empty();
    }
    template <class List>
    static bool IsListNullOrEmpty(const List* list) {
        return list == nullptr || list->empty();
    }

    // The first character upper-cased (ASCII), the rest unchanged: "button" -> "Button".
    static std::string ToUpperInitial(std::string text);

    template <class K, class V>
    static std::map<K, V>& InitDictionary(std::optional<std::map<K, V>>& map) {
        if (!map) {
            map.emplace();
        }
        return *map;
    }
    template <class T>
    static std::vector<T>& InitList(std::optional<std::vector<T>>& list) {
        if (!list) {
            list.emplace();
        }
        return *list;
    }

    // A new array one longer with `item` last; a one-element array for an absent or empty input.
    template <class T>
    static std::vector<T> ArrayAdd(const std::vector<T>* array, T item) {
        std::vector<T> grown;
        if (array != nullptr) {
            grown.reserve(array->size() + 1);
            grown = *array;
        }
        grown.push_back(std::move(item));
        return grown;
    }
};

}  // namespace flankfist
