#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

// What every harness shares: the entry point libFuzzer (or the replay driver) calls, and a quiet
// log, since a reader that reports a problem for every mutated input would spend the run printing.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace flankfist::fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void QuietLog() {
    static const bool quiet = [] {
        engine::log::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
}

}  // namespace flankfist::fuzz
