/*
 * Reads typed values out of loosely typed maps in two steps: objectValue finds the entry, then
 * ObjectConvert turns it into the wanted type or falls back to the default. The list readers go
 * through StoredList and ConvertEach, which build a new vector one element at a time. The
 * remaining helpers inspect, copy or change whole maps, and those that change one do so in place,
 * visible to every holder of the same map.
 */
#include "game/config/DictionaryConvert.h"

#include "game/config/ObjectConvert.h"

namespace flankfist {
namespace {

// The list stored under `key`, or null.
LooseListRef StoredList(const LooseMapRef& map, const std::string& key) {
    return ObjectConvert::toList(DictionaryConvert::objectValue(map, key));
}

// A null list gives an empty vector. Otherwise the result has one element for each stored one, in
// the same order, so indexes match the stored list.
template <class T, class Convert>
std::vector<T> ConvertEach(const LooseListRef& list, Convert convert) {
    std::vector<T> out;
    if (!list) return out;
    out.reserve(list->size());
    for (const LooseValue& element : *list) out.push_back(convert(element));
    return out;
}

// An element that does not convert becomes 0 instead of being dropped, which keeps later elements
// at their index.
int ToInt(const LooseValue& v) { return ObjectConvert::toInt(v, 0); }
double ToDouble(const LooseValue& v) { return ObjectConvert::toDouble(v, 0.0); }

}  // namespace

// The default stands in only for a missing map or key. A key that holds an empty value returns
// that empty value, and it is the typed readers' conversion that then replaces it.
LooseValue DictionaryConvert::objectValue(const LooseMapRef& map, const std::string& key, const LooseValue& def) {
    if (!map) return def;
    const auto found = map->find(key);
    return found == map->end() ? def : found->second;
}

// Looks the value up without passing the default on, so a missing key arrives at the conversion as
// an empty value. The default is thus applied in one place, by ObjectConvert; the typed readers
// below follow the same pattern.
int DictionaryConvert::intValue(const LooseMapRef& map, const std::string& key, int def) {
    return ObjectConvert::toInt(objectValue(map, key), def);
}

std::int64_t DictionaryConvert::longValue(const LooseMapRef& map, const std::string& key, std::int64_t def) {
    return ObjectConvert::toLong(objectValue(map, key), def);
}

float DictionaryConvert::floatValue(const LooseMapRef& map, const std::string& key, float def) {
    return ObjectConvert::toFloat(objectValue(map, key), def);
}

double DictionaryConvert::doubleValue(const LooseMapRef& map, const std::string& key, double def) {
    return ObjectConvert::toDouble(objectValue(map, key), def);
}

bool DictionaryConvert::boolValue(const LooseMapRef& map, const std::string& key, bool def) {
    return ObjectConvert::toBool(objectValue(map, key), def);
}

std::string DictionaryConvert::stringValue(const LooseMapRef& map, const std::string& key, const std::string& def) {
    return ObjectConvert::toString(objectValue(map, key), def);
}

engine::Vec2 DictionaryConvert::vector2Value(const LooseMapRef& map, const std::string& key, engine::Vec2 def) {
    return ObjectConvert::toVector2(objectValue(map, key), def);
}

engine::Vec3 DictionaryConvert::vector3Value(const LooseMapRef& map, const std::string& key, engine::Vec3 def) {
    return ObjectConvert::toVector3(objectValue(map, key), def);
}

Vec4 DictionaryConvert::vector4Value(const LooseMapRef& map, const std::string& key, Vec4 def) {
    return ObjectConvert::toVector4(objectValue(map, key), def);
}

Rect DictionaryConvert::rectValue(const LooseMapRef& map, const std::string& key, Rect def) {
    return ObjectConvert::toRect(objectValue(map, key), def);
}

// The default is taken by value and moved on, which spares a second change of its reference count.
LooseMapRef DictionaryConvert::dictionaryValue(const LooseMapRef& map, const std::string& key, LooseMapRef def) {
    return ObjectConvert::toDictionary(objectValue(map, key), std::move(def));
}

LooseListRef DictionaryConvert::listValue(const LooseMapRef& map, const std::string& key, LooseListRef def) {
    return ObjectConvert::toList(objectValue(map, key), std::move(def));
}

// Unlike listValue this takes no default: a key without a list simply gives an empty vector.
std::vector<int> DictionaryConvert::intListValue(const LooseMapRef& map, const std::string& key) {
    return ConvertEach<int>(StoredList(map, key), ToInt);
}

std::vector<float> DictionaryConvert::floatListValue(const LooseMapRef& map, const std::string& key) {
    return ConvertEach<float>(StoredList(map, key), [](const LooseValue& v) { return ObjectConvert::toFloat(v, 0.0f); });
}

std::vector<double> DictionaryConvert::doubleListValue(const LooseMapRef& map, const std::string& key) {
    return ConvertEach<double>(StoredList(map, key), ToDouble);
}

std::vector<std::string> DictionaryConvert::stringListValue(const LooseMapRef& map, const std::string& key) {
    return ConvertEach<std::string>(StoredList(map, key), [](const LooseValue& v) { return ObjectConvert::toString(v); });
}

// An element that yields no list becomes an empty inner vector, so the outer indexes still match
// the stored list.
std::vector<std::vector<int>> DictionaryConvert::intListListValue(const LooseMapRef& map, const std::string& key) {
    return ConvertEach<std::vector<int>>(StoredList(map, key), [](const LooseValue& inner) {
        return ConvertEach<int>(ObjectConvert::toList(inner), ToInt);
    });
}

std::vector<std::vector<double>> DictionaryConvert::doubleListListValue(const LooseMapRef& map, const std::string& key) {
    return ConvertEach<std::vector<double>>(StoredList(map, key), [](const LooseValue& inner) {
        return ConvertEach<double>(ObjectConvert::toList(inner), ToDouble);
    });
}

// The result is ordered by number, not by text: keys 2 and 10 come out in that order. Text keys
// that convert to the same int share one entry, so there can be fewer entries than stored.
std::map<int, int> DictionaryConvert::intDictValue(const LooseMapRef& map, const std::string& key) {
    std::map<int, int> out;
    const LooseMapRef stored = ObjectConvert::toDictionary(objectValue(map, key));
    if (!stored) return out;
    for (const auto& [entryKey, value] : *stored) out[ObjectConvert::toInt(entryKey)] = ObjectConvert::toInt(value);
    return out;
}

// Keys come in the map's own iteration order, the same that getValues uses, so the two results
// pair up by index while the map is unchanged.
std::vector<std::string> DictionaryConvert::getKeys(const LooseMapRef& map) {
    std::vector<std::string> keys;
    if (!map) return keys;
    for (const auto& entry : *map) keys.push_back(entry.first);
    return keys;
}

std::vector<LooseValue> DictionaryConvert::getValues(const LooseMapRef& map) {
    std::vector<LooseValue> values;
    if (!map) return values;
    for (const auto& entry : *map) values.push_back(entry.second);
    return values;
}

LooseMapRef DictionaryConvert::copy(const LooseMapRef& map) { return map ? std::make_shared<LooseMap>(*map) : nullptr; }

// A key that holds an empty value still counts as present.
bool DictionaryConvert::containsKey(const LooseMapRef& map, const std::string& key) {
    return map && map->find(key) != map->end();
}

bool DictionaryConvert::isEmpty(const LooseMapRef& map) { return !map || map->empty(); }

// containsKey also rules out a null map, so the at() call after it always finds its entry.
bool DictionaryConvert::tryGetBoolValue(const LooseMapRef& map, const std::string& key) {
    return containsKey(map, key) && ObjectConvert::toBool(map->at(key), false);
}

// The map is changed through the shared reference even though the reference itself is const. Keys
// that only `map` has are kept.
void DictionaryConvert::addEntriesFromDictionary(const LooseMapRef& map, const LooseMapRef& entries) {
    if (!map || !entries || map == entries) return;
    for (const auto& [key, value] : *entries) (*map)[key] = value;
}

// Only the filter's keys matter, not its values: {a, b, c} filtered by {b, d} leaves {a, c}. A
// null filter removes nothing.
LooseMapRef DictionaryConvert::filterBy(const LooseMapRef& map, const LooseMapRef& filter) {
    if (!map || !filter) return map;
    if (map == filter) {
        // Every key of a map is in itself, so all entries go. The loop below cannot do this, as it
        // would erase entries from the map it is walking.
        map->clear();
        return map;
    }
    // Erasing a key that the map lacks does nothing, so the filter may hold more keys than the
    // map.
    for (const auto& entry : *filter) map->erase(entry.first);
    return map;
}

}  // namespace flankfist
