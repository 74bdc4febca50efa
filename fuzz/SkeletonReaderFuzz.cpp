// The skeleton reader.
#include "engine/anim/SkeletonJson.h"
#include "fuzz/FuzzSupport.h"

// Parses each input as skeleton JSON and drops the result.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ParseSkeletonJson(flankfist::fuzz::Text(data, size), "fuzz.json");
    return 0;
}
