#pragma once

#include "game/config/LooseValue.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace flankfist {

// Typed reads from text-keyed maps of loose values. A null map is an absent map: every read of
// it gives the default (or an empty result), and no operation changes it.
class DictionaryConvert {
public:
    DictionaryConvert() = delete;

    // The stored value, or `def` when the map is absent or lacks the key.
    static LooseValue objectValue(const LooseMapRef& map, const std::string& key, const LooseValue& def = {});

    // ObjectConvert's conversion of the stored value: a missing key, an absent value and a
    // value that does not convert all give `def`.
    static int intValue(const LooseMapRef& map, const std::string& key, int def = 0);
    static std::int64_t longValue(const LooseMapRef& map, const std::string& key, std::int64_t def = 0);
    static float floatValue(const LooseMapRef& map, const std::string& key, float def = 0.0f);
    static double doubleValue(const LooseMapRef& map, const std::string& key, double def = 0.0);
    static bool boolValue(const LooseMapRef& map, const std::string& key, bool def = false);
    static std::string stringValue(const LooseMapRef& map, const std::string& key, const std::string& def = {});
    static engine::Vec2 vector2Value(const LooseMapRef& map, const std::string& key, engine::Vec2 def = {});
    static engine::Vec3 vector3Value(const LooseMapRef& map, const std::string& key, engine::Vec3 def = {});
    static Vec4 vector4Value(const LooseMapRef& map, const std::string& key, Vec4 def = {});
    static Rect rectValue(const LooseMapRef& map, const std::string& key, Rect def = {});
    static LooseMapRef dictionaryValue(const LooseMapRef& map, const std::string& key, LooseMapRef def = nullptr);
    static LooseListRef listValue(const LooseMapRef& map, const std::string& key, LooseListRef def = nullptr);

    // A new list: when the key holds a list, each element converted with default 0 (texts:
    // empty), in order; otherwise empty.
    static std::vector<int> intListValue(const LooseMapRef& map, const std::string& key);
    static std::vector<float> floatListValue(const LooseMapRef& map, const std::string& key);
    static std::vector<double> doubleListValue(const LooseMapRef& map, const std::string& key);
    static std::vector<std::string> stringListValue(const LooseMapRef& map, const std::string& key);
    // One inner list per element of the stored list, each converted as above.
    static std::vector<std::vector<int>> intListListValue(const LooseMapRef& map, const std::string& key);
    static std::vector<std::vector<double>> doubleListListValue(const LooseMapRef& map, const std::string& key);
    // When the key holds a map: every entry's key and value as ints; later equal keys win.
    static std::map<int, int> intDictValue(const LooseMapRef& map, const std::string& key);

    static std::vector<std::string> getKeys(const LooseMapRef& map);
    static std::vector<LooseValue> getValues(const LooseMapRef& map);
    // A new map with the same entries (nested lists and maps stay shared); absent for absent.
    static LooseMapRef copy(const LooseMapRef& map);
    static bool containsKey(const LooseMapRef& map, const std::string& key);
    static bool isEmpty(const LooseMapRef& map);
    // False when the map or key is absent, else the stored value as a flag (default false).
    static bool tryGetBoolValue(const LooseMapRef& map, const std::string& key);
    // Stores every entry of `entries` into `map`, overwriting; nothing when either is absent or
    // both are the same map.
    static void addEntriesFromDictionary(const LooseMapRef& map, const LooseMapRef& entries);
    // Removes from `map` every key present in `filter`; returns `map`.
    static LooseMapRef filterBy(const LooseMapRef& map, const LooseMapRef& filter);
};

}  // namespace flankfist
