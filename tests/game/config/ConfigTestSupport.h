#pragma once

#include "game/config/GameJson.h"
#include "game/config/TableCatalogue.h"

#include "tests/engine/assets/AssetTestSupport.h"
#include "tests/game/config/ConfigGlobals.h"
#include "tests/support/GameGlobals.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace flankfist::test {

// The build gives every test the checkout's absolute path (__FILE__ may be relative to the build
// folder when a compiler cache rewrites paths).
inline std::filesystem::path RepoRoot() { return FLANKFIST_SOURCE; }

inline std::filesystem::path ShippedTablesDir() { return RepoRoot() / "assets" / "Project" / "GameJson"; }

inline std::filesystem::path FixturesDir() { return RepoRoot() / "tests" / "game" / "config" / "fixtures"; }

// Stores `json` as table `name` through the loader's own entry point; fails the test otherwise.
inline void LoadTable(const std::string& name, const std::string& json) {
    GameJson loader;
    ASSERT_EQ(loader.LoadCallBack(name, json), GameJson::Stored::Yes) << name << ": " << json;
}

inline void LoadShippedTables() {
    for (const std::string_view name : TABLE_NAMES) {
        LoadTable(std::string(name), engine::test::ReadAll(ShippedTablesDir() / (std::string(name) + ".json")));
    }
}

// Quiet logs and empty tables before each test, empty tables after.
class TablesTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::ResetGameGlobals(); }
    void TearDown() override { testsupport::ResetGameGlobals(); }

    engine::test::ErrorLog errors;
};

}  // namespace flankfist::test
