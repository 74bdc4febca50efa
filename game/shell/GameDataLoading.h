#pragma once

#include <functional>
#include <string>

namespace engine {
class AssetSystem;
}

namespace flankfist {

// The fifteen configuration tables, read once the asset sources are open. `done` runs once, from
// a later frame, with an empty string on success or the first problem (a missing or malformed
// table, named down to its row and field) so that the loading screen can show it.
void LoadGameTables(engine::AssetSystem& assets, std::function<void(const std::string& problem)> done);

}  // namespace flankfist
