/*
 * Command-line entry point that merges the plans of one or more asset folders and writes them as
 * one output folder. Scanning of all folders finishes before anything is written: warnings are
 * only logged, while an error from any scan or from the merge ends the run with exit code 1 and
 * leaves the output as it was. Otherwise WriteBundleFolder gets the merged plan together with the
 * function that scrambles each file.
 */
#include "app/bundler/AssetScan.h"
#include "app/bundler/BundleFolder.h"
#include "engine/core/Log.h"
#include "game/config/RunTimeEncrypt.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <string>
#include <vector>

// Packs the repository's asset folder (and the assets the build adds) into scrambled bundles, one per folder of assets/Project/.
// Run by the build (target "bundles"); the output is byte-identical for the same assets and key.
int main(int argc, char** argv) {
    CLI::App app{"Packs the asset folder into bundles"};
    std::vector<std::string> assetsDirs;
    std::string outDir;
    app.add_option("--assets", assetsDirs,
                   "asset folder to pack (the one holding Project/); repeat it for assets the build adds")
        ->required();
    app.add_option("--out", outDir, "folder receiving the .bundle files")->required();
    // Returns from main with the parser's own exit code on bad arguments, and also on --help.
    CLI11_PARSE(app, argc, argv);

    bundler::ScanResult scan;
    for (const std::string& dir : assetsDirs) {
        bundler::ScanResult one = bundler::ScanAssets(dir);
        for (auto& bundle : one.bundles) {
            // Names are unique within one scan, so a match comes from an earlier folder. If two
            // folders both hold Project/ui/, the second is an error, since both would be written
            // to ui.bundle.
            const bool taken = std::any_of(scan.bundles.begin(), scan.bundles.end(),
                                           [&](const bundler::PlannedBundle& b) { return b.name == bundle.name; });
            if (taken) {
                scan.errors.push_back(dir + ": the folder Project/" + bundle.name + " is in another asset folder too");
            } else {
                scan.bundles.push_back(std::move(bundle));
            }
        }
        scan.warnings.insert(scan.warnings.end(), one.warnings.begin(), one.warnings.end());
        scan.errors.insert(scan.errors.end(), one.errors.begin(), one.errors.end());
    }
    // Each scan is sorted, but the joined list is not: b, d from one folder and a, c from the next
    // arrive as b, d, a, c. The manifest takes its order from here.
    std::sort(scan.bundles.begin(), scan.bundles.end(),
              [](const bundler::PlannedBundle& a, const bundler::PlannedBundle& b) { return a.name < b.name; });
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
