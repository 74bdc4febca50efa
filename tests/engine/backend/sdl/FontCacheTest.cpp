#include "engine/backend/sdl/FontCache.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// The width of "Level 10" and the font's line height at `pixels`.
std::pair<int, int> Measure(FontCache& fonts, int pixels) {
    TTF_Font* font = fonts.Get(pixels);
    if (font == nullptr) return {-1, -1};
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(font, "Level 10", &width, &height);
    return {width, TTF_FontHeight(font)};
}

// A hit text growing and shrinking asks size after size: each answer measures as a font opened
// at that size alone would, however the sizes before it went.
TEST(FontCache, EverySizeMeasuresAsAFontOpenedAtItAlone) {
    const std::vector<int> sizes{12, 48, 13, 12, 96, 30, 12};
    FontCache shared(nullptr, DEFAULT_FONT_PATH);
    for (const int pixels : sizes) {
        FontCache alone(nullptr, DEFAULT_FONT_PATH);
        const std::pair<int, int> expected = Measure(alone, pixels);
        ASSERT_GT(expected.first, 0) << "the test font opens at " << pixels;
        EXPECT_EQ(Measure(shared, pixels), expected) << pixels << " pixels";
    }
    EXPECT_LT(Measure(shared, 12).first, Measure(shared, 48).first);
}

TEST(FontCache, AMissingFontIsNoFontAtAnySize) {
    FontCache fonts(nullptr, "/nonexistent/font.ttf");
    EXPECT_EQ(fonts.Get(12), nullptr);
    EXPECT_EQ(fonts.Get(24), nullptr);
    EXPECT_EQ(fonts.Get(0), nullptr);
}

}  // namespace
}  // namespace engine
