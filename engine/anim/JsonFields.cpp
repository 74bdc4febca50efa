/*
 * Reads the members of one JSON object as typed values and throws a JsonFieldError with the
 * field's path when one has the wrong type or form. The typed getters fetch through Member, which
 * notes in _read the keys it finds. RejectUnknown compares the object's keys with that set, so it
 * has to run after the last getter.
 */
#include "engine/anim/JsonFields.h"

#include <cmath>
#include <cstdlib>

namespace engine::anim_json {

void Fail(const std::string& path, const std::string& problem) {
    throw JsonFieldError(path.empty() ? problem : path + ": " + problem);
}

JsonFields::JsonFields(const nlohmann::json& value, std::string path) : _value(value), _path(std::move(path)) {
    if (!value.is_object()) {
        Fail(_path, "expected an object");
    }
}

std::string JsonFields::PathOf(std::string_view key) const {
    return _path.empty() ? std::string(key) : _path + "." + std::string(key);
}

bool JsonFields::Has(std::string_view key) const { return _value.contains(key); }

// The pointer leads into the document itself, so it is good only while the document lives and
// stays unchanged.
const nlohmann::json* JsonFields::Member(std::string_view key) {
    const auto it = _value.find(key);
    if (it == _value.end()) {
        return nullptr;
    }
    _read.emplace(key);
    return &*it;
}

float JsonFields::Number(std::string_view key, float fallback) {
    const nlohmann::json* v = Member(key);
    if (!v) {
        return fallback;
    }
    if (!v->is_number()) {
        Fail(PathOf(key), "expected a number");
    }
    const double d = v->get<double>();
    // The limit is tested on the double and lies well inside a float's range, so the narrowing
    // below cannot overflow.
    if (!std::isfinite(d) || std::fabs(d) > 1e30) {
        Fail(PathOf(key), "the number is out of range");
    }
    return static_cast<float>(d);
}

float JsonFields::RequiredNumber(std::string_view key) {
    // Has does not mark the key as read; Number does. The 0 passed to it is never returned, as the
    // key is known to exist, and an explicit null fails as "expected a number".
    if (!Has(key)) {
        Fail(PathOf(key), "missing");
    }
    return Number(key, 0.0f);
}

std::string JsonFields::String(std::string_view key, std::string fallback) {
    const nlohmann::json* v = Member(key);
    if (!v) {
        return fallback;
    }
    if (!v->is_string()) {
        Fail(PathOf(key), "expected a string");
    }
    return v->get<std::string>();
}

std::string JsonFields::RequiredString(std::string_view key) {
    if (!Has(key)) {
        Fail(PathOf(key), "missing");
    }
    std::string s = String(key, {});
    if (s.empty()) {
        Fail(PathOf(key), "must not be empty");
    }
    return s;
}

std::optional<std::string> JsonFields::StringOrNull(std::string_view key) {
    const nlohmann::json* v = Member(key);
    if (!v || v->is_null()) {
        return std::nullopt;
    }
    if (!v->is_string()) {
        Fail(PathOf(key), "expected a string or null");
    }
    return v->get<std::string>();
}

Color JsonFields::ColorOr(std::string_view key, Color fallback) {
    const nlohmann::json* v = Member(key);
    if (!v) {
        return fallback;
    }
    // A value that is not a string becomes an empty one, which the length test below turns down.
    std::string hex = v->is_string() ? v->get<std::string>() : std::string();
    if (!hex.empty() && hex.front() == '#') {
        hex.erase(0, 1);
    }
    const bool digitsOnly = hex.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    if (!digitsOnly || (hex.size() != 6 && hex.size() != 8)) {
        Fail(PathOf(key), "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
    }
    if (hex.size() == 6) {
        hex += "ff";
    }
    // "#ff8000" arrives here as "ff8000ff" and gives 1, 128 / 255 (about 0.502), 0 and alpha 1.
    auto channel = [&hex](std::size_t at) {
        return static_cast<float>(std::strtol(hex.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
    };
    return {channel(0), channel(2), channel(4), channel(6)};
}

void JsonFields::RejectUnknown() const {
    for (const auto& [key, value] : _value.items()) {
        if (!_read.contains(key)) {
            Fail(PathOf(key), "unknown field");
        }
    }
}

}  // namespace engine::anim_json
