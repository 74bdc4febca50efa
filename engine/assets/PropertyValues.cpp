/*
 * Converts JSON values to the engine's property types, reporting a mismatch as text and success as
 * an empty string. The array forms of vectors and colours go through ReadNumbers, which demands an
 * exact length and runs the float overload on each element, so the float rules hold there too.
 * Multi-part results are gathered in locals first, which keeps the caller's variable intact on
 * failure.
 */
#include "engine/assets/PropertyValues.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine::property_value {
namespace {

// Bytes of the dumped text kept before the dots, so a shortened description is 63 bytes long.
constexpr std::size_t DESCRIBE_LIMIT = 60;

// Sizes the local buffer in ReadNumbers, which does not check `count` against it; a longer shape
// needs this raised first.
constexpr std::size_t MAX_NUMBERS = 4;

// Reads `count` (at most MAX_NUMBERS) numbers from an array that has exactly that many; `out` is untouched on failure.
bool ReadNumbers(const nlohmann::json& value, float* out, std::size_t count) {
    if (!value.is_array() || value.size() != count) {
        return false;
    }
    float numbers[MAX_NUMBERS];
    for (std::size_t i = 0; i < count; ++i) {
        if (!Read(value[i], numbers[i]).empty()) {
            return false;
        }
    }
    std::copy(numbers, numbers + count, out);
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ReadHexColor(const std::string& text, Color& out) {
    // These two lengths give three or four digit pairs, so in the loop text[i + 1] stays inside
    // the string and `channel` stays below 4.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return false;
    }
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) {
            return false;
        }
        // The pair "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502. With only six
        // digits, alpha keeps its initial 1.
        channels[channel] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

}  // namespace

std::string Read(const nlohmann::json& value, float& out) {
    if (!value.is_number()) {
        return "expected a number";
    }
    const double number = value.get<double>();
    // Tested as a double before narrowing, because converting an out-of-range double to float is
    // undefined; 1e39 is refused here.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        return "expected a number in float range";
    }
    out = static_cast<float>(number);
    return {};
}

std::string Read(const nlohmann::json& value, int& out) {
    if (value.is_number_integer()) {
        // Unsigned values above INT64_MAX read back negative here, so test the unsigned case apart.
        if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return "expected an integer in int range";
        }
        const std::int64_t number = value.get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            return "expected an integer in int range";
        }
        out = static_cast<int>(number);
        return {};
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // The range test has to precede the cast, which is undefined outside int. 3.0 passes,
        // while 3.5 and 1e10 fall through to the message below.
        if (std::isfinite(number) && std::trunc(number) == number && number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max()) {
            out = static_cast<int>(number);
            return {};
        }
    }
    return "expected an integer";
}

std::string Read(const nlohmann::json& value, bool& out) {
    if (!value.is_boolean()) {
        return "expected true or false";
    }
    out = value.get<bool>();
    return {};
}

std::string Read(const nlohmann::json& value, std::string& out) {
    if (!value.is_string()) {
        return "expected a string";
    }
    out = value.get<std::string>();
    return {};
}

std::string Read(const nlohmann::json& value, Vec2& out) {
    float xy[2];
    if (!ReadNumbers(value, xy, 2)) {
        return "expected [x, y]";
    }
    out = {xy[0], xy[1]};
    return {};
}

std::string Read(const nlohmann::json& value, Vec3& out) {
    float xyz[3] = {0.0f, 0.0f, 0.0f};
    // The three-number attempt leaves `xyz` alone when it fails, so for [5, 7] the second attempt
    // fills x and y, and z keeps its 0.
    if (!ReadNumbers(value, xyz, 3) && !ReadNumbers(value, xyz, 2)) {
        return "expected [x, y, z] or [x, y]";
    }
    out = {xyz[0], xyz[1], xyz[2]};
    return {};
}

std::string Read(const nlohmann::json& value, Color& out) {
    static constexpr const char* SHAPE = "expected [r, g, b], [r, g, b, a] with channels 0..1, or \"#RRGGBB\" / \"#RRGGBBAA\"";
    if (value.is_string()) {
        return ReadHexColor(value.get<std::string>(), out) ? std::string() : SHAPE;
    }
    float rgba[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    if (!ReadNumbers(value, rgba, 4) && !ReadNumbers(value, rgba, 3)) {
        return SHAPE;
    }
    for (const float channel : rgba) {
        // 0..255 channels are the usual slip; taking them would saturate the colour silently.
        if (channel < 0.0f || channel > 1.0f) {
            return SHAPE;
        }
    }
    out = {rgba[0], rgba[1], rgba[2], rgba[3]};
    return {};
}

std::string Describe(const nlohmann::json& value) {
    // An indent of -1 keeps the dump on one line, and the replace handler substitutes invalid
    // UTF-8, where the default one would throw.
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > DESCRIBE_LIMIT) {
        text.resize(DESCRIBE_LIMIT);
        text += "...";
    }
    return text;
}

}  // namespace engine::property_value
