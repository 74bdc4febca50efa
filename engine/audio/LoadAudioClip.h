#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class AssetSystem;
class AudioClip;

// Loads the clip file at `key` through `assets` and decodes it; the clip is named after the asset
// ("Assets.Project.Sound.hit1.mp3" -> "hit1"). `done` follows the AssetSystem's rules (a later
// frame, request order, main thread) and gets null when the asset is missing (logged by the asset
// system) or is not a valid clip file (logged here with the key and what is wrong).
void LoadAudioClip(AssetSystem& assets, const std::string& key,
                   std::function<void(std::shared_ptr<const AudioClip> clip)> done);

}  // namespace engine
