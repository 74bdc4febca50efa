#include "engine/audio/LoadAudioClip.h"

#include <utility>

#include "engine/assets/AssetSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

void LoadAudioClip(AssetSystem& assets, const std::string& key,
                   std::function<void(std::shared_ptr<const AudioClip> clip)> done) {
    assets.Load(key, [key, done = std::move(done)](const Asset* asset) {
        if (asset == nullptr) {
            done(nullptr);
            return;
        }
        std::string error;
        auto clip = AudioClip::Decode(asset->name, asset->bytes, error);
        if (!clip) {
            log::Error("audio clip " + key + ": " + error);
        }
        done(std::move(clip));
    });
}

}  // namespace engine
