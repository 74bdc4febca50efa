#pragma once

#include <cstddef>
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

// For a tool that starts the game many times in processes forked from one parent (the
// simulator): decodes every MP3, Ogg Vorbis and WAV clip `assets` can list now and keeps them for
// this process and its forks; a later LoadAudioClip of a key whose bytes are the same takes the
// kept clip instead of decoding again. A clip that fails here is not kept (each load reports it).
// `assets` must have been initialised. Returns how many clips were kept.
std::size_t KeepDecodedClips(const AssetSystem& assets);

}  // namespace engine
