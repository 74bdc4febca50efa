// Loading and parsing the fifteen shipped tables through the asset system, as the loading screen
// does: a fresh AssetSystem per iteration (its cache would otherwise serve the second load),
// GameJson::Init, and pumping until the success callback. Three sources: the asset folder,
// the --tables overlay folder, and a scrambled bundle packed from the same files.
//
// The tables are found beside this file (../assets); FLANKFIST_ASSETS overrides the folder.

#include <benchmark/benchmark.h>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/BundleFormat.h"
#include "engine/assets/BundleSource.h"
#include "engine/assets/DirectorySource.h"
#include "engine/assets/FileBytes.h"
#include "engine/assets/TableFolderSource.h"
#include "engine/core/Log.h"
#include "game/config/GameJson.h"
#include "game/config/RunTimeEncrypt.h"
#include "game/config/TableCatalogue.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

namespace {

std::filesystem::path AssetRoot() {
    if (const char* root = std::getenv("FLANKFIST_ASSETS")) return root;
    return std::filesystem::path(FLANKFIST_SOURCE) / "assets";
}

std::filesystem::path TableDir() { return AssetRoot() / "Project" / "GameJson"; }

// Packs the shipped tables into a scrambled bundle in the temp folder, once.
const std::filesystem::path& BundleFile() {
    static const std::filesystem::path file = [] {
        std::vector<engine::bundle::Entry> entries;
        for (const std::string_view name : flankfist::TABLE_NAMES) {
            std::string text;
            std::string error;
            if (!engine::ReadFileBytes(TableDir() / (std::string(name) + ".json"), text, error)) engine::log::Error(error);
            entries.push_back({flankfist::TableKey(name), std::move(text)});
        }
        std::string packed;
        std::string error;
        if (!engine::bundle::Write(entries, packed, error)) engine::log::Error(error);
        flankfist::RunTimeEncrypt::EncyptOrDesAssetBunlde(packed);
        const auto path = std::filesystem::temp_directory_path() / "flankfist-bench-tables.bundle";
        std::ofstream(path, std::ios::binary) << packed;
        return path;
    }();
    return file;
}

using SourceMaker = std::function<std::unique_ptr<engine::IAssetSource>()>;

void LoadAllTables(benchmark::State& state, const SourceMaker& makeSource) {
    engine::log::SetConsoleEnabled(false);
    flankfist::GameJson json;
    for (auto _ : state) {
        engine::AssetSystem assets;
        assets.AddSource(makeSource());
        assets.Init([](bool, const std::string&) {});
        assets.Pump();
        bool done = false;
        json.Init(assets, [&done] { done = true; });
        while (!done && json.Failures().empty()) assets.Pump();
        if (!done) {
            state.SkipWithError(json.Failures().front().Describe().c_str());
            break;
        }
    }
    std::size_t rows = flankfist::GameJson::ChapterJson.size() + flankfist::GameJson::WaveJson.size() +
                       flankfist::GameJson::GroupJson.size() + flankfist::GameJson::FoeJson.size();
    state.counters["chapter+wave+group+foe rows"] = static_cast<double>(rows);
    engine::log::SetConsoleEnabled(true);
}

void BM_LoadTablesFromAssetFolder(benchmark::State& state) {
    LoadAllTables(state, [] { return std::make_unique<engine::DirectorySource>(AssetRoot()); });
}

void BM_LoadTablesFromTableFolder(benchmark::State& state) {
    LoadAllTables(state, [] { return std::make_unique<engine::TableFolderSource>(TableDir()); });
}

void BM_LoadTablesFromBundle(benchmark::State& state) {
    const std::filesystem::path& file = BundleFile();
    LoadAllTables(state, [&file] {
        return std::make_unique<engine::BundleSource>(
            file, [](std::string& bytes) { flankfist::RunTimeEncrypt::EncyptOrDesAssetBunlde(bytes); });
    });
}

}  // namespace

BENCHMARK(BM_LoadTablesFromAssetFolder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTablesFromTableFolder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTablesFromBundle)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
