#include "app/bundler/AssetScan.h"
#include "app/bundler/BundleFolder.h"
#include "engine/core/Log.h"
#include "game/config/RunTimeEncrypt.h"

#include <CLI/CLI.hpp>

#include <string>

// Packs the repository's asset folder into scrambled bundles, one per folder of assets/Project/.
// Run by the build (target "bundles"); the output is byte-identical for the same assets and key.
int main(int argc, char** argv) {
    CLI::App app{"Packs the asset folder into bundles"};
    std::string assetsDir;
    std::string outDir;
    app.add_option("--assets", assetsDir, "asset folder to pack (the one holding Project/)")->required();
    app.add_option("--out", outDir, "folder receiving the .bundle files")->required();
    CLI11_PARSE(app, argc, argv);

    const bundler::ScanResult scan = bundler::ScanAssets(assetsDir);
    for (const std::string& warning : scan.warnings) engine::log::Warning(warning);
    for (const std::string& error : scan.errors) engine::log::Error(error);
    if (!scan.errors.empty()) {
        engine::log::Error("bundler: " + std::to_string(scan.errors.size()) + " error(s), no bundle written");
        return 1;
    }

    std::string error;
    if (!bundler::WriteBundleFolder(scan.bundles, outDir, &flankfist::RunTimeEncrypt::EncyptOrDesAssetBunlde, error)) {
        engine::log::Error("bundler: " + error);
        return 1;
    }
    std::size_t assets = 0;
    for (const auto& bundle : scan.bundles) assets += bundle.entries.size();
    engine::log::Info("bundler: packed " + std::to_string(assets) + " asset(s) into " +
                      std::to_string(scan.bundles.size()) + " bundle(s) in " + outDir);
    return 0;
}
