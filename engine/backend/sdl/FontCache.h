#pragma once

#include <map>
#include <string>

struct _TTF_Font;

namespace engine {

// Opens the one font file at each pixel size asked for and keeps it until destroyed. When the
// file cannot be opened the failure is logged once and Get answers nullptr from then on.
// Holds an SDL_ttf initialisation for its lifetime. Main thread only.
class FontCache {
public:
    explicit FontCache(std::string path);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    _TTF_Font* Get(int pixelSize);

private:
    std::string _path;
    bool _ready = false;
    bool _failed = false;
    std::map<int, _TTF_Font*> _fonts;
};

}  // namespace engine
