#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

// Typed reading of one JSON object for the skeleton parser, with messages that name the path of
// the field ("animations.atk1.events[2].time"). Internal to engine/anim: problems are thrown as
// JsonFieldError and turned into an error result at the parser's boundary.
namespace engine::anim_json {

class JsonFieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& path, const std::string& problem);

class JsonFields {
public:
    // Fails unless `value` is an object.
    JsonFields(const nlohmann::json& value, std::string path);

    const std::string& path() const { return _path; }
    std::string PathOf(std::string_view key) const;
    bool Has(std::string_view key) const;

    float Number(std::string_view key, float fallback);
    float RequiredNumber(std::string_view key);
    std::string String(std::string_view key, std::string fallback);
    std::string RequiredString(std::string_view key);
    // A string, or null / absent for "none".
    std::optional<std::string> StringOrNull(std::string_view key);
    // "#rrggbb" or "#rrggbbaa" (the '#' may be left out).
    Color ColorOr(std::string_view key, Color fallback);
    // The raw member, or nullptr when absent; marks it as read.
    const nlohmann::json* Member(std::string_view key);

    // Fails naming the first member nobody read, so a misspelt field is caught rather than
    // silently ignored.
    void RejectUnknown() const;

private:
    const nlohmann::json& _value;
    std::string _path;
    std::set<std::string, std::less<>> _read;
};

}  // namespace engine::anim_json
