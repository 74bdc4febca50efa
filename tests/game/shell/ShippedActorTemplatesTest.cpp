#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/runtime/EngineComponents.h"
#include "game/shell/GameComponents.h"

namespace flankfist {
namespace {

// The hero and foe templates name the game's own component types ("Player", "EnemyCommon" and
// their health-bar references); the game must accept every one of them as shipped.
TEST(ShippedActorTemplates, ParseWithTheGamesComponentTypes) {
    engine::ComponentRegistry registry;
    engine::RegisterEngineComponents(registry);
    RegisterGameComponents(registry);

    const std::filesystem::path root = std::filesystem::path(FLANKFIST_SOURCE) / "assets/Project/Prefabs/Actor";
    int parsed = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".prefab") {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::vector<std::string> errors;
        auto prefab = engine::Prefab::Parse(text.str(), entry.path().string(), registry, errors);
        EXPECT_NE(prefab, nullptr) << (errors.empty() ? std::string("no message") : errors.front());
        ++parsed;
    }
    EXPECT_EQ(parsed, 12) << "two hero and ten foe templates";
}

}  // namespace
}  // namespace flankfist
