#include "app/flankfist/GameDrawing.h"

#include "engine/assets/AssetSystem.h"
#include "engine/runtime/Engine.h"

namespace flankfist::app {

engine::SdlDrawSettings GameDrawing() {
    engine::SdlDrawSettings settings;
    if (engine::Engine::HasCurrent()) {
        settings.pictures = [](const std::string& key, std::vector<unsigned char>& bytes, std::string& why) {
            std::string data;
            if (!engine::Engine::Current().assets().ReadNow(key, data, why)) {
                return false;
            }
            bytes.assign(data.begin(), data.end());
            return true;
        };
    }
    return settings;
}

}  // namespace flankfist::app
