#pragma once

#include "engine/assets/BundleFormat.h"

#include <filesystem>
#include <string>
#include <vector>

namespace bundler {

// One bundle to write: every file below assets/Project/<name>/, keyed as the game asks for it.
struct PlannedBundle {
    std::string name;
    std::vector<engine::bundle::Entry> entries;
};

struct ScanResult {
    std::vector<PlannedBundle> bundles;  // sorted by name, entries sorted by key
    std::vector<std::string> warnings;   // files left out on purpose, named
    std::vector<std::string> errors;     // files that should be packed but cannot be, named
};

// Reads the asset folder: one bundle per folder of <assetsRoot>/Project/. Hidden files and
// folders (a leading dot: editor swap files, .gitkeep) are skipped silently; files outside
// Project/ are not game assets and only warned about; a file directly in Project/, one whose
// name no key can express, or one that cannot be read is an error. A missing asset folder is
// not an error: it packs nothing.
ScanResult ScanAssets(const std::filesystem::path& assetsRoot);

}  // namespace bundler
