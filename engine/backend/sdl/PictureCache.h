#pragma once

#include <map>
#include <string>

#include "engine/backend/sdl/SdlDrawSettings.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Textures of one renderer by picture key, decoded once from the picture source. A picture that
// cannot be had is logged once and answered with nullptr from then on. The desaturated copy of a
// picture is made on first use and kept beside the original. Main thread only.
class PictureCache {
public:
    PictureCache(SDL_Renderer* renderer, PictureSource source);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    SDL_Texture* Get(const std::string& key);
    SDL_Texture* GetGrey(const std::string& key);

private:
    SDL_Texture* Load(const std::string& key, bool grey);

    SDL_Renderer* _renderer;
    PictureSource _source;
    std::map<std::string, SDL_Texture*, std::less<>> _textures;  // nullptr: failed, not retried
    std::map<std::string, SDL_Texture*, std::less<>> _greyTextures;  // likewise
};

}  // namespace engine
