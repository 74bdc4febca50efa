#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class CopyTextures;
class FontCache;

// A line of text rendered once into a texture, in white: the drawer tints it with the texture's
// colour and alpha modulation, so one texture serves every colour and fade of the same words (a
// text's outline is eight copies of it; on a software renderer each way of copying it has a twin,
// see CopyTextures). `pixels` is the size it was rendered at: a line asked for at another size is
// drawn scaled by the ratio of the two.
struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    int pixels = 0;
    // A texel the line leaves wholly transparent (a copy of it changes no pixel); -1 when none.
    int clearX = -1;
    int clearY = -1;
};

// The text textures of one renderer, by words and pixel size. A line not drawn for a while is
// let go, so texts that change every frame (a counter) hold only the few textures of their
// recent values, yet a line that comes back every few seconds (a foe's "!" at each wind-up) is not
// rendered again each time: lines undrawn for a while are kept within a budget of pixels, the
// longest undrawn let go first, and none for longer than minutes. A line's twins are forgotten when
// it is let go. A line that may still grow (an animated size: a hit figure swelling and
// shrinking) is rendered once at the largest size it may reach, on a ladder of sizes so that
// few fonts are opened, and that texture serves every size up to it; its show then renders
// nothing. Main thread only; the renderer must outlive the cache.
class TextCache {
public:
    // Frames a line is kept undrawn whatever the budget: past them it is idle.
    static constexpr long long KEEP_FRAMES = 30;
    // Frames a line may go undrawn at most (five minutes at 60 frames a second).
    static constexpr long long KEEP_LONGEST_FRAMES = 5 * 60 * 60;
    // The pixels idle lines may hold in all, unless told otherwise (2 MB of texels).
    static constexpr long long IDLE_PIXELS = 512LL * 1024;

    // `smooth`: lines drawn scaled are filtered (not on a software renderer, where a filtered
    // tinted copy costs a scratch surface each time). `copies` must outlive the cache.
    TextCache(SDL_Renderer* renderer, FontCache& fonts, CopyTextures& copies, bool smooth,
              long long idlePixels = IDLE_PIXELS);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture of `text` for drawing at `pixels`, rendered on first use: at exactly `pixels`
    // when `growth` is 1, else an existing texture of the same words for an animated size larger
    // than `pixels`, or a new one larger than `pixels` × `growth`. Nullptr when the font is missing or the line
    // cannot be rendered (`error` then says why, when there is more to say than the font cache
    // has logged).
    const TextTexture* Get(std::string_view text, int pixels, float growth, std::string& error);
    // Ends a frame: lets go of the lines not drawn in the last KEEP_LONGEST_FRAMES frames, and of
    // the longest undrawn idle lines while the idle ones hold more than their budget.
    void EndFrame();
    std::size_t size() const { return _lines.size(); }
    // Lines rendered so far (for tests).
    long long rendered() const { return _rendered; }

    // The smallest size of the ladder animated lines are rendered at that is at least `pixels`.
    static int LadderSize(float pixels);

private:
    // Lines for animated sizes are kept apart from steady ones: they are always drawn scaled, and
    // a software renderer remakes a texture's blitter when it switches between scaled and not.
    struct Key {
        std::string text;
        int pixels;
        bool grown;
    };
    struct KeyView {
        std::string_view text;
        int pixels;
        bool grown;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const;
        std::size_t operator()(const Key& k) const { return (*this)(KeyView{k.text, k.pixels, k.grown}); }
    };
    struct Equal {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return a.pixels == b.pixels && a.grown == b.grown && std::string_view(a.text) == std::string_view(b.text);
        }
    };
    struct Line {
        TextTexture texture;
        long long lastDrawn = 0;
    };
    using Lines = std::unordered_map<Key, Line, Hash, Equal>;
    using Entry = Lines::value_type;

    Entry* Render(const KeyView& key, std::string& error);
    // The smallest texture of `key`'s words among the animated lines that is larger than its size.
    Line* Grown(const KeyView& key);
    // The line of `key` for a size that may grow by `growth` (> 1), found or rendered.
    Line* ForGrowth(const KeyView& key, float growth, std::string& error);
    bool Idle(const Line& line) const { return _frame - line.lastDrawn >= KEEP_FRAMES; }
    // Erases `line`, destroying its texture and twins.
    void LetGo(Lines::iterator line);

    SDL_Renderer* _renderer;
    FontCache& _fonts;
    CopyTextures& _copies;
    bool _smooth;
    Lines _lines;
    // The entries of _lines that serve animated sizes (few: the figures on show).
    std::vector<Entry*> _grown;
    long long _frame = 0;
    long long _rendered = 0;
    long long _idleBudget;  // pixels
};

}  // namespace engine
