// The table parser: the first byte picks one of the fifteen tables, the rest is its text.
#include "fuzz/FuzzSupport.h"
#include "game/config/GameJson.h"
#include "game/config/TableCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    flankfist::fuzz::QuietLog();
    if (size == 0) return 0;
    // A loader per input: one loader keeps the failures of its round, and a round of millions of
    // inputs would keep millions of them.
    flankfist::GameJson loader;
    const std::string_view name = flankfist::TABLE_NAMES[data[0] % flankfist::TABLE_NAMES.size()];
    loader.LoadCallBack(std::string(name), std::string(flankfist::fuzz::Text(data + 1, size - 1)));
    return 0;
}
