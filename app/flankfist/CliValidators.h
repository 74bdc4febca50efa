#pragma once

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdint>
#include <string>

namespace flankfist::app {

// A whole number that fits 64 bits without a sign. The option's own conversion would quietly
// turn a longer number into the largest one (or wrap a negative one).
inline CLI::Validator Unsigned64() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            std::uint64_t value = 0;
            const char* end = text.data() + text.size();
            const auto [ptr, ec] = std::from_chars(text.data(), end, value);
            if (text.empty() || ec != std::errc() || ptr != end) {
                return "expected a whole number from 0 to 18446744073709551615, got \"" + text + "\"";
            }
            return {};
        },
        "UINT64");
}

}  // namespace flankfist::app
