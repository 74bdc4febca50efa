// The prefab reader, against every component type the game registers.
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/runtime/EngineComponents.h"
#include "fuzz/FuzzSupport.h"
#include "game/shell/GameComponents.h"

// Parses each input as a prefab and drops the result and the error list, so a rejected input is no
// failure.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    flankfist::fuzz::QuietLog();
    // Built on the first call and kept, so the component types are registered once however many
    // inputs follow.
    static engine::ComponentRegistry& registry = []() -> engine::ComponentRegistry& {
        static engine::ComponentRegistry components;
        engine::RegisterEngineComponents(components);
        flankfist::RegisterGameComponents(components);
        return components;
    }();
    std::vector<std::string> errors;
    engine::Prefab::Parse(flankfist::fuzz::Text(data, size), "Assets.Fuzz.prefab", registry, errors);
    return 0;
}
