#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class FontCache;

// A line of text rendered once into a texture, in white: the drawer tints it with the texture's
// colour and alpha modulation, so one texture serves every colour and fade of the same words (a
// text's outline is eight copies of it).
struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

// The text textures of one renderer, by words and pixel size. A line not drawn for a while is
// let go, so texts that change every frame (a counter) hold only the few textures of their
// recent values. Main thread only; the renderer must outlive the cache.
class TextCache {
public:
    // Frames a line may go undrawn before its texture is let go.
    static constexpr long long KEEP_FRAMES = 30;

    TextCache(SDL_Renderer* renderer, FontCache& fonts);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture of `text` at `pixels`, rendered on first use; nullptr when the font is missing
    // or the line cannot be rendered (`error` then says why, when there is more to say than the
    // font cache has logged).
    const TextTexture* Get(std::string_view text, int pixels, std::string& error);
    // Ends a frame: lets go of the lines not drawn in the last KEEP_FRAMES frames.
    void EndFrame();
    std::size_t size() const { return _lines.size(); }

private:
    struct Key {
        std::string text;
        int pixels;
    };
    struct KeyView {
        std::string_view text;
        int pixels;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const;
        std::size_t operator()(const Key& k) const { return (*this)(KeyView{k.text, k.pixels}); }
    };
    struct Equal {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return a.pixels == b.pixels && std::string_view(a.text) == std::string_view(b.text);
        }
    };
    struct Line {
        TextTexture texture;
        long long lastDrawn = 0;
    };

    SDL_Renderer* _renderer;
    FontCache& _fonts;
    std::unordered_map<Key, Line, Hash, Equal> _lines;
    long long _frame = 0;
};

}  // namespace engine
