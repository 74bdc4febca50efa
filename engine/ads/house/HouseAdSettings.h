#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::ads {

// How the desktop house network behaves, so every path of the ad code can be seen on a desktop:
// ads that do not fill, slow answers, errors that make the game retry, an initialisation that fails.
struct HouseAdSettings {
    double fillRate = 1.0;     // "fill": share of loads that find an ad, 0..1
    double latency = 0.5;      // "latency": seconds from a request to its answer, 0..60
    double failureRate = 0.0;  // "fail": share of loads and shows that end in an error, 0..1
    bool initFails = false;    // "init": "ok" or "fail"
    std::uint64_t seed = 1;    // "seed": the draws of fill and failure

    // Sets one setting from its text ("fill", "0.8"). Answers an empty text, or a message naming
    // the key and the accepted values; a known key with a bad value changes nothing.
    std::string Apply(std::string_view key, std::string_view value);
    static bool IsKey(std::string_view key);
};

}  // namespace engine::ads
