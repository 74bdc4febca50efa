/*
 * Prepares an engine to play the game: opens the saved progress, attaches the asset sources,
 * installs audio, registers components and scenes, and loads the first scene. StartGame returns at
 * the first failure, so a message from it means that no scene was loaded. KeepBundlesOpen is a
 * separate warm-up that picks the bundle folder by the same rule.
 */
#include "app/flankfist/Startup.h"

#include <filesystem>
#include <system_error>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/BundleSource.h"
#include "engine/backend/sdl/AudioBackend.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsPath.h"
#include "engine/runtime/Engine.h"
#include "game/shell/AssetSetup.h"
#include "game/shell/GameComponents.h"
#include "game/shell/GameScenes.h"

namespace flankfist::app {
namespace {

// The bundles are built beside the executable.
std::filesystem::path DefaultBundleDir() {
    std::error_code ec;
    // Linux's link to the running executable, so the result does not depend on the current folder.
    // If it cannot be read, a relative "bundles" is used instead.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path("bundles") : exe.parent_path() / "bundles";
}

}  // namespace

void KeepBundlesOpen(const HeadlessOptions& options) {
    if (!options.assetsDir.empty()) return;
    // Switched on before the temporary asset system below opens the bundles, as `preload` itself
    // ends with this function.
    engine::BundleSource::KeepOpened(true);
    AssetOptions assets;
    assets.bundleDir = options.bundleDir.empty() ? DefaultBundleDir() : std::filesystem::path(options.bundleDir);
    engine::AssetSystem preload;
    if (!AddAssetSources(preload, assets).empty()) return;
    preload.Init([](bool, const std::string&) {});
    preload.Pump();  // opening happens on the pump
}

std::string StartGame(engine::Engine& engine, const HeadlessOptions& options,
                      std::function<void(const std::string& problem)> onLoadProblem) {
    const std::filesystem::path prefs = options.prefsPath.empty() ? engine::prefs::DefaultPrefsPath()
                                                                  : std::filesystem::path(options.prefsPath);
    // Progress the system will not let us read is never replaced by a fresh start.
    if (const engine::prefs::LoadResult opened = engine::prefs::Open(prefs);
        opened.status == engine::prefs::LoadStatus::Unreadable) {
        return opened.problem;
    }

    AssetOptions assets;
    assets.bundleDir = options.bundleDir.empty() ? DefaultBundleDir() : std::filesystem::path(options.bundleDir);
    assets.assetsDir = options.assetsDir;
    assets.tablesDir = options.tablesDir;
    if (std::string bad = AddAssetSources(engine.assets(), assets); !bad.empty()) {
        return bad;
    }
    // Headless runs hear nothing; their sources still play for exactly each clip's length.
    engine::InstallAudioBackend(true);
    // Components and scenes are registered before the load below, which finds its scene by name.
    RegisterGameComponents(engine.components());
    RegisterGameScenes(engine.world(), engine.assets(), std::move(onLoadProblem));
    engine.world().LoadSceneImmediately(LOADING_SCENE);
    return {};
}

}  // namespace flankfist::app
