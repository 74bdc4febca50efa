#pragma once

#include <map>
#include <string>

#include "engine/backend/sdl/SdlDrawSettings.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// A decoded picture: its texture (nullptr when it cannot be had), size, and whether every pixel
// is opaque (then it may be drawn without blending).
struct CachedPicture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool opaque = false;
};

// Textures of one renderer by picture key, decoded once from the picture source. A picture that
// cannot be had is logged once (on the console: it says what this drawer lacks, not what the game
// did) and answered with an empty picture from then on. The desaturated copy of a picture is made
// on first use and kept beside the original. Main thread only.
class PictureCache {
public:
    PictureCache(SDL_Renderer* renderer, PictureSource source);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    const CachedPicture& Get(const std::string& key);
    const CachedPicture& GetGrey(const std::string& key);

private:
    CachedPicture Load(const std::string& key, bool grey);

    SDL_Renderer* _renderer;
    PictureSource _source;
    std::map<std::string, CachedPicture, std::less<>> _pictures;  // no texture: failed, not retried
    std::map<std::string, CachedPicture, std::less<>> _greyPictures;  // likewise
};

}  // namespace engine
