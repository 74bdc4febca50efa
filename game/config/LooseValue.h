#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace flankfist {

struct Vec4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;
    friend bool operator==(const Vec4&, const Vec4&) = default;
};

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    friend bool operator==(const Rect&, const Rect&) = default;
};

class LooseValue;
using LooseList = std::vector<LooseValue>;
using LooseMap = std::map<std::string, LooseValue>;
// Lists and maps are shared, not copied, when a LooseValue is copied: code that changes a map
// it was handed changes it for every holder, as with any reference type. A null handle is an
// absent list or map.
using LooseListRef = std::shared_ptr<LooseList>;
using LooseMapRef = std::shared_ptr<LooseMap>;

// A value of no fixed type, as the loose-value converters take it: absent, a flag, a whole
// number, a single or double number, a text, a vector, a rectangle, a list or a text-keyed map.
class LooseValue {
public:
    using Storage = std::variant<std::monostate, bool, std::int64_t, float, double, std::string, engine::Vec2,
                                 engine::Vec3, Vec4, Rect, LooseListRef, LooseMapRef>;

    LooseValue() = default;
    LooseValue(bool v) : _value(v) {}
    LooseValue(int v) : _value(static_cast<std::int64_t>(v)) {}
    LooseValue(std::int64_t v) : _value(v) {}
    LooseValue(float v) : _value(v) {}
    LooseValue(double v) : _value(v) {}
    LooseValue(const char* v) : _value(std::string(v)) {}
    LooseValue(std::string v) : _value(std::move(v)) {}
    LooseValue(engine::Vec2 v) : _value(v) {}
    LooseValue(engine::Vec3 v) : _value(v) {}
    LooseValue(Vec4 v) : _value(v) {}
    LooseValue(Rect v) : _value(v) {}
    // A null handle makes an absent value.
    LooseValue(LooseListRef v) { if (v) _value = std::move(v); }
    LooseValue(LooseMapRef v) { if (v) _value = std::move(v); }

    bool IsAbsent() const { return std::holds_alternative<std::monostate>(_value); }
    template <class T>
    const T* As() const { return std::get_if<T>(&_value); }
    const Storage& storage() const { return _value; }

private:
    Storage _value;
};

}  // namespace flankfist
