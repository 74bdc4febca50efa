// The save file reader. Whatever it accepts must write back and read again to the same values.
#include <cstdlib>

#include "engine/prefs/PrefsFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto values = engine::prefs::ParsePrefs(flankfist::fuzz::Text(data, size), error);
    if (!values) return 0;
    const auto again = engine::prefs::ParsePrefs(engine::prefs::SerializePrefs(*values), error);
    if (!again || *again != *values) std::abort();
    return 0;
}
