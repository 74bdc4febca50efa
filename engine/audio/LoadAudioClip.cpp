/*
 * Decodes clips as their assets load, with a table of clips decoded ahead of time as a shortcut.
 * KeepDecodedClips fills the table; the callback in LoadAudioClip looks there first and decodes
 * when the key is absent or its bytes differ.
 */
#include "engine/audio/LoadAudioClip.h"

#include <map>
#include <utility>

#include "engine/assets/AssetSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Clips decoded before the process forked, by key, with the bytes they were decoded from.
std::map<std::string, std::pair<std::string, std::shared_ptr<const AudioClip>>, std::less<>>& KeptClips() {
    static std::map<std::string, std::pair<std::string, std::shared_ptr<const AudioClip>>, std::less<>> kept;
    return kept;
}

}  // namespace

void LoadAudioClip(AssetSystem& assets, const std::string& key,
                   std::function<void(std::shared_ptr<const AudioClip> clip)> done) {
    // Both key and done are captured by value, because the callback runs in a later frame, when
    // the caller's arguments may no longer exist.
    assets.Load(key, [key, done = std::move(done)](const Asset* asset) {
        if (asset == nullptr) {
            done(nullptr);
            return;
        }
        const auto& kept = KeptClips();
        if (const auto found = kept.find(key); found != kept.end() && found->second.first == asset->bytes) {
            done(found->second.second);
            return;
        }
        std::string error;
        auto clip = AudioClip::Decode(asset->name, asset->bytes, error);
        if (!clip) {
            log::Error("audio clip " + key + ": " + error);
        }
        // Also reached after a failed decode, so the caller gets its answer, then null, in either
        // case.
        done(std::move(clip));
    });
}

std::size_t KeepDecodedClips(const AssetSystem& assets) {
    auto& kept = KeptClips();
    // Starts afresh on each call; clips already handed out live on through their shared_ptr.
    kept.clear();
    for (const char* suffix : {".mp3", ".ogg", ".wav"}) {
        for (const std::string& key : assets.ListKeys(suffix)) {
            std::string bytes;
            std::string error;
            if (!assets.ReadNow(key, bytes, error)) continue;
            std::shared_ptr<const AudioClip> clip = AudioClip::Decode(AssetSystem::NameOfKey(key), bytes, error);
            if (clip) kept.emplace(key, std::make_pair(std::move(bytes), std::move(clip)));
        }
    }
    return kept.size();
}

}  // namespace engine
