/*
 * Builds drawing settings whose two loaders read bytes from the current engine's assets. They look
 * the engine up at each call instead of holding it, so they may run only while an engine is
 * current.
 */
#include "app/flankfist/GameDrawing.h"

#include "engine/assets/AssetSystem.h"
#include "engine/runtime/Engine.h"

namespace flankfist::app {
namespace {

// The game's font, packed into the bundles by the build.
constexpr const char* FONT_KEY = "Assets.Project.Fonts.DejaVuSans.ttf";

}  // namespace

engine::SdlDrawSettings GameDrawing() {
    engine::SdlDrawSettings settings;
    // Without a current engine both loaders keep their default values, so the engine must exist
    // before this call.
    if (engine::Engine::HasCurrent()) {
        settings.pictures = [](const std::string& key, std::vector<unsigned char>& bytes, std::string& why) {
            std::string data;
            if (!engine::Engine::Current().assets().ReadNow(key, data, why)) {
                return false;
            }
            // Reached only after a successful read; on failure `bytes` is left untouched.
            bytes.assign(data.begin(), data.end());
            return true;
        };
        settings.font = [](std::vector<unsigned char>& bytes, std::string& why) {
            std::string data;
            if (!engine::Engine::Current().assets().ReadNow(FONT_KEY, data, why)) return false;
            bytes.assign(data.begin(), data.end());
            return true;
        };
    }
    return settings;
}

}  // namespace flankfist::app
