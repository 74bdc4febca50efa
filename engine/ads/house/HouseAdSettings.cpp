/*
 * Turns key and value texts into checked house network settings. Apply picks the field by key and
 * parses into a local or through ParseNumber, so a refused value leaves the field as it was.
 */
#include "engine/ads/house/HouseAdSettings.h"

#include <charconv>
#include <cmath>

namespace engine::ads {
namespace {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "0.8x" stops at the x and is refused.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return false;
    out = value;
    return true;
}

std::string ParseShare(std::string_view key, std::string_view value, double& out) {
    double parsed = 0;
    // Written as a negated range test so that "nan", which from_chars accepts, is refused too:
    // every comparison with it is false.
    if (!ParseNumber(value, parsed) || !(parsed >= 0.0 && parsed <= 1.0)) {
        return "ads setting " + std::string(key) + " must be a number from 0 to 1, got \"" + std::string(value) + "\"";
    }
    out = parsed;
    return {};
}

}  // namespace

bool HouseAdSettings::IsKey(std::string_view key) {
    return key == "fill" || key == "latency" || key == "fail" || key == "init" || key == "seed";
}

std::string HouseAdSettings::Apply(std::string_view key, std::string_view value) {
    if (key == "fill") return ParseShare(key, value, fillRate);
    if (key == "fail") return ParseShare(key, value, failureRate);
    if (key == "latency") {
        double parsed = 0;
        if (!ParseNumber(value, parsed) || !(parsed >= 0.0 && parsed <= 60.0)) {
            return "ads setting latency must be seconds from 0 to 60, got \"" + std::string(value) + "\"";
        }
        latency = parsed;
        return {};
    }
    if (key == "init") {
        if (value != "ok" && value != "fail") {
            return "ads setting init must be ok or fail, got \"" + std::string(value) + "\"";
        }
        initFails = value == "fail";
        return {};
    }
    if (key == "seed") {
        // The target is unsigned, so "-1" is refused rather than wrapped round, as are "1.5" and
        // numbers too large for 64 bits.
        if (!ParseNumber(value, seed)) {
            return "ads setting seed must be a whole number, got \"" + std::string(value) + "\"";
        }
        return {};
    }
    return "unknown ads setting \"" + std::string(key) + "\" (fill, latency, fail, init, seed)";
}

}  // namespace engine::ads
