#pragma once

#include <functional>
#include <string>

namespace engine {
class AssetSystem;
}

namespace flankfist {

// What the loading scene waits for before the game scene starts: the asset sources open, then
// the fifteen configuration tables arrive. `done` runs once, from a later frame, with an empty
// string on success or the first problem (a bundle that will not open, a missing or malformed
// table, named down to its row and field) so that the loading screen can show it.
void LoadGameData(engine::AssetSystem& assets, std::function<void(const std::string& problem)> done);

}  // namespace flankfist
