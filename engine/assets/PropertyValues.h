#pragma once

#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

// The JSON shapes of prefab property values. Each returns "" with `out` set, or what the value
// should have been ("expected an integer"); `out` is untouched on failure.
namespace engine::property_value {

// Any finite number.
std::string Read(const nlohmann::json& value, float& out);
// A whole number in int range (3 and 3.0 both do; 3.5 does not).
std::string Read(const nlohmann::json& value, int& out);
std::string Read(const nlohmann::json& value, bool& out);
std::string Read(const nlohmann::json& value, std::string& out);
// [x, y]
std::string Read(const nlohmann::json& value, Vec2& out);
// [x, y, z], or [x, y] with z = 0.
std::string Read(const nlohmann::json& value, Vec3& out);
// [r, g, b] or [r, g, b, a] with channels 0..1, or "#RRGGBB" / "#RRGGBBAA".
std::string Read(const nlohmann::json& value, Color& out);

// The value in one line for messages, cut short when long.
std::string Describe(const nlohmann::json& value);

}  // namespace engine::property_value
