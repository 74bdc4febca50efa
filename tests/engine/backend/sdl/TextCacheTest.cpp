#include "engine/backend/sdl/TextCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/sdl/CopyTextures.h"
#include "engine/backend/sdl/FontCache.h"
#include "engine/backend/sdl/SdlDrawSettings.h"

namespace engine {
namespace {

class TextCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(_surface, nullptr);
        renderer = SDL_CreateSoftwareRenderer(_surface);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(_surface);
    }

    // Draws `text` in `frames` frames, then nothing for `gone` frames.
    static void Show(TextCache& texts, const std::string& text, int frames, long long gone) {
        std::string error;
        for (int i = 0; i < frames; ++i) {
            ASSERT_NE(texts.Get(text, 20, 1.0f, error), nullptr) << error;
            texts.EndFrame();
        }
        for (long long i = 0; i < gone; ++i) texts.EndFrame();
    }

    SDL_Renderer* renderer = nullptr;
    FontCache fonts{nullptr, DEFAULT_FONT_PATH};

private:
    SDL_Surface* _surface = nullptr;
};

// A foe's "!" is shown for a wind-up, then not for longer than a line is kept whatever the
// budget, again and again: it is rendered once while idle lines fit their budget, at each show
// when they do not.
TEST_F(TextCacheTest, ALineThatComesBackIsKeptWhileTheIdleLinesFitTheirBudget) {
    struct Case {
        const char* name;
        long long budget;
        long long renders;  // over five shows
    };
    for (const Case& c : {Case{"within the budget", TextCache::IDLE_PIXELS, 1}, Case{"no budget", 0, 5}}) {
        CopyTextures copies(renderer);
        TextCache texts(renderer, fonts, copies, false, c.budget);
        for (int show = 0; show < 5; ++show) Show(texts, "!", 12, TextCache::KEEP_FRAMES + 10);
        EXPECT_EQ(texts.rendered(), c.renders) << c.name;
    }
}

TEST_F(TextCacheTest, AnIdleLineIsLetGoAfterTheLongestKeep) {
    CopyTextures copies(renderer);
    TextCache texts(renderer, fonts, copies, false);
    Show(texts, "!", 1, TextCache::KEEP_LONGEST_FRAMES - 1);
    EXPECT_EQ(texts.size(), 1u);
    texts.EndFrame();
    EXPECT_EQ(texts.size(), 0u);
}

// A counter's values go idle one after another: past the budget the longest undrawn go first.
TEST_F(TextCacheTest, TheLongestUndrawnIdleLinesGoFirstPastTheBudget) {
    long long lastTwo = 0;  // the pixels of "8" and "9"
    {
        CopyTextures copies(renderer);
        TextCache measure(renderer, fonts, copies, false);
        std::string error;
        for (const char* value : {"8", "9"}) {
            const TextTexture* line = measure.Get(value, 20, 1.0f, error);
            ASSERT_NE(line, nullptr) << error;
            lastTwo += static_cast<long long>(line->width) * line->height;
        }
    }
    CopyTextures copies(renderer);
    TextCache texts(renderer, fonts, copies, false, lastTwo);
    for (int value = 0; value < 10; ++value) Show(texts, std::to_string(value), 1, 0);
    Show(texts, "busy", static_cast<int>(TextCache::KEEP_FRAMES), 0);
    EXPECT_EQ(texts.size(), 3u) << "\"busy\", drawn lately, and the two idle lines drawn last";
    const long long rendered = texts.rendered();
    Show(texts, "9", 1, 0);
    Show(texts, "8", 1, 0);
    EXPECT_EQ(texts.rendered(), rendered) << "\"8\" and \"9\" were kept";
    Show(texts, "7", 1, 0);
    EXPECT_EQ(texts.rendered(), rendered + 1) << "\"7\" was let go";
}

// Lines of a counter come and go: each value let go takes its twins with it (a texture made
// later may take the freed one's address).
TEST_F(TextCacheTest, ALineLetGoTakesItsTwinsWithIt) {
    CopyTextures copies(renderer);
    TextCache texts(renderer, fonts, copies, false, 0);  // no idle line kept
    std::string error;
    for (int value = 0; value < 3; ++value) {
        const TextTexture* line = texts.Get(std::to_string(value), 20, 1.0f, error);
        ASSERT_NE(line, nullptr) << error;
        const SDL_Color faded{255, 255, 255, 128};
        copies.For(line->texture, CopyKind::AtSize, BlitterOf(SDL_BLENDMODE_BLEND, SDL_Color{255, 255, 255, 255}));
        copies.For(line->texture, CopyKind::AtSize, BlitterOf(SDL_BLENDMODE_BLEND, faded));
        EXPECT_EQ(copies.twins(), 1u) << "the faded way of " << value;
        for (long long i = 0; i < TextCache::KEEP_FRAMES + 1; ++i) texts.EndFrame();
        EXPECT_EQ(texts.size(), 0u);
        EXPECT_EQ(copies.twins(), 0u) << value << " let go";
    }
}

}  // namespace
}  // namespace engine
