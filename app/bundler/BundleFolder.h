#pragma once

#include "app/bundler/AssetScan.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bundler {

// The file listing the bundles of the last run, one file name per line, sorted. It is rewritten
// on every run, so the build uses it as the pack step's output.
inline constexpr const char* MANIFEST_NAME = "bundles.txt";

using Scrambler = std::function<void(std::string& fileBytes)>;

// Makes `outDir` hold exactly the planned bundles: each is packed, scrambled and written as
// <outDir>/<name>.bundle (through a temporary file and a rename, and only when its bytes
// changed), bundles of earlier runs that are no longer planned are removed, and the manifest is
// rewritten. False with `error` naming the file on the first failure.
bool WriteBundleFolder(const std::vector<PlannedBundle>& bundles, const std::filesystem::path& outDir,
                       const Scrambler& scramble, std::string& error);

}  // namespace bundler
