#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/backend/sdl/CopyTextures.h"
#include "engine/backend/sdl/FontCache.h"
#include "engine/backend/sdl/RectCopy.h"
#include "engine/backend/sdl/ScratchTargets.h"
#include "engine/backend/sdl/SdlDrawer.h"
#include "engine/backend/sdl/TextCache.h"
#include "engine/core/Log.h"
#include "engine/render/PixelMapping.h"
#include "tests/support/CaseNames.h"

namespace engine {
namespace {

// ---- Which triangles are drawn as a rectangle copy ----

SDL_Vertex V(float x, float y, float u, float v, SDL_Color c = {255, 255, 255, 255}) {
    return SDL_Vertex{{x, y}, c, {u, v}};
}

// Corners a, b, c, d in the order a quad is drawn: a, b, c, a, c, d.
std::vector<SDL_Vertex> QuadOf(SDL_Vertex a, SDL_Vertex b, SDL_Vertex c, SDL_Vertex d) { return {a, b, c, a, c, d}; }

struct RectCase {
    const char* name;
    std::vector<SDL_Vertex> vertices;
    bool copied;
    SDL_Rect destination;
    SDL_RendererFlip flip;

    friend void PrintTo(const RectCase& c, std::ostream* os) { *os << c.name; }
};

class RectCopyCases : public ::testing::TestWithParam<RectCase> {};

TEST_P(RectCopyCases, TellsRectanglesFromOtherTriangles) {
    const RectCase& c = GetParam();
    RectCopy rect;
    ASSERT_EQ(AsRectCopy(c.vertices.data(), static_cast<int>(c.vertices.size()), rect), c.copied);
    if (!c.copied) return;
    EXPECT_EQ(rect.destination.x, c.destination.x);
    EXPECT_EQ(rect.destination.y, c.destination.y);
    EXPECT_EQ(rect.destination.w, c.destination.w);
    EXPECT_EQ(rect.destination.h, c.destination.h);
    EXPECT_EQ(rect.flip, c.flip);
}

const SDL_Color RED{255, 0, 0, 255};

INSTANTIATE_TEST_SUITE_P(
    Table, RectCopyCases,
    ::testing::Values(
        RectCase{"Sprite", QuadOf(V(10, 20, 0, 0), V(30, 20, 1, 0), V(30, 60, 1, 1), V(10, 60, 0, 1)), true,
                 {10, 20, 20, 40}, SDL_FLIP_NONE},
        RectCase{"MirroredSideways", QuadOf(V(10, 20, 1, 0), V(30, 20, 0, 0), V(30, 60, 0, 1), V(10, 60, 1, 1)),
                 true, {10, 20, 20, 40}, SDL_FLIP_HORIZONTAL},
        RectCase{"UpsideDown", QuadOf(V(10, 20, 0, 1), V(30, 20, 1, 1), V(30, 60, 1, 0), V(10, 60, 0, 0)), true,
                 {10, 20, 20, 40}, SDL_FLIP_VERTICAL},
        // Edges between pixels: the pixels whose centres are inside, as the triangles would cover.
        RectCase{"SubPixelEdges",
                 QuadOf(V(10.6f, 20.4f, 0, 0), V(20.4f, 20.4f, 1, 0), V(20.4f, 30.6f, 1, 1), V(10.6f, 30.6f, 0, 1)),
                 true, {11, 20, 9, 11}, SDL_FLIP_NONE},
        RectCase{"StartingAtAnotherCorner",
                 QuadOf(V(30, 60, 1, 1), V(10, 60, 0, 1), V(10, 20, 0, 0), V(30, 20, 1, 0)), true, {10, 20, 20, 40},
                 SDL_FLIP_NONE},
        RectCase{"Rotated", QuadOf(V(20, 0, 0, 0), V(40, 20, 1, 0), V(20, 40, 1, 1), V(0, 20, 0, 1)), false, {}, {}},
        RectCase{"PictureTurnedAQuarter",
                 QuadOf(V(10, 20, 0, 1), V(30, 20, 0, 0), V(30, 60, 1, 0), V(10, 60, 1, 1)), false, {}, {}},
        RectCase{"ColourPerCorner",
                 QuadOf(V(10, 20, 0, 0, RED), V(30, 20, 1, 0), V(30, 60, 1, 1), V(10, 60, 0, 1)), false, {}, {}},
        RectCase{"OneTriangle", {V(10, 20, 0, 0), V(30, 20, 1, 0), V(30, 60, 1, 1)}, false, {}, {}},
        RectCase{"TwoSeparateTriangles",
                 {V(0, 0, 0, 0), V(10, 0, 1, 0), V(10, 10, 1, 1), V(50, 50, 0, 0), V(60, 50, 1, 0), V(60, 60, 1, 1)},
                 false, {}, {}},
        RectCase{"NoArea", QuadOf(V(10, 20, 0, 0), V(30, 20, 1, 0), V(30, 20, 1, 1), V(10, 20, 0, 1)), false, {}, {}}),
    testsupport::NamedBy(&RectCase::name));

// ---- The drawer into a software target ----

// 40 x 40 pixels over 4 x 4 world units centred on the origin: 10 pixels a unit, y up.
const CameraView CAMERA{{0.0f, 0.0f}, 2.0f, {0.0f, 0.0f, 1.0f, 1.0f}};
constexpr int SIDE = 40;

void Quad(DrawList& list, float left, float bottom, float right, float top, Color colour, std::string picture,
          float uLeft = 0.0f, float uRight = 1.0f) {
    DrawItem& item = list.Add(DrawItem::Kind::Triangles, 0);
    item.source = "Test/Quad";
    item.picture = std::move(picture);
    const DrawVertex tl{{left, top}, colour, {uLeft, 0}}, tr{{right, top}, colour, {uRight, 0}};
    const DrawVertex br{{right, bottom}, colour, {uRight, 1}}, bl{{left, bottom}, colour, {uLeft, 1}};
    list.AddVertices({tl, tr, br, tl, br, bl});
}

DrawItem Text(std::string words, Vec2 at, Color colour) {
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.text = TextRun{std::move(words), at, 1.0f, colour, TextAlign::Center};
    return item;
}

// A 4 x 2 picture: its left half red, its right half green, every pixel opaque.
std::vector<unsigned char> RedGreenPng() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
    const SDL_Rect left{0, 0, 2, 2};
    const SDL_Rect right{2, 0, 2, 2};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 255, 0, 255));
    std::vector<unsigned char> bytes(4096);
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    IMG_SavePNG_RW(s, out, 0);
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(s);
    return bytes;
}

class SdlDrawerTest : public ::testing::Test {
protected:
    void SetUp() override {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, SIDE, SIDE, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(_surface, nullptr);
        _renderer = SDL_CreateSoftwareRenderer(_surface);
        ASSERT_NE(_renderer, nullptr);
        const std::vector<unsigned char> png = RedGreenPng();
        _settings.pictures = [png](const std::string& key, std::vector<unsigned char>& bytes, std::string& error) {
            if (key != "Pics.RedGreen.png") {
                error = "no picture " + key;
                return false;
            }
            bytes = png;
            return true;
        };
        NewDrawer();
        log::SetConsoleEnabled(false);
    }
    void TearDown() override {
        drawer.reset();
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_surface);
        log::SetConsoleEnabled(true);
    }

    // Draws from here on with a drawer that has drawn nothing yet.
    void NewDrawer() { drawer = std::make_unique<SdlDrawer>(_renderer, _settings); }

    // SDL's allocations while `list` is drawn again and again, once each way has been drawn twice.
    long AllocationsRedrawing(const DrawList& list);

    void Draw(const DrawList& list) {
        drawer->Draw(list, CAMERA, SIDE, SIDE);
        SDL_RenderFlush(_renderer);
    }
    // The pixel at world point (x, y).
    SDL_Color At(float x, float y) const {
        const int px = static_cast<int>((x + 2.0f) * 10.0f);
        const int py = static_cast<int>((2.0f - y) * 10.0f);
        const Uint32 pixel = static_cast<const Uint32*>(_surface->pixels)[py * (_surface->pitch / 4) + px];
        SDL_Color c{};
        SDL_GetRGBA(pixel, _surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }

    SDL_Renderer* rendererForTest() const { return _renderer; }
    const SDL_Surface* surface() const { return _surface; }
    // From the leftmost to the rightmost column with a pixel that is not the background's blue.
    int LitWidth() const {
        int first = SIDE;
        int last = -1;
        for (int row = 0; row < SIDE; ++row) {
            for (int column = 0; column < SIDE; ++column) {
                const SDL_Color c = At(-2.0f + (static_cast<float>(column) + 0.5f) / 10.0f,
                                       2.0f - (static_cast<float>(row) + 0.5f) / 10.0f);
                if (c.r > 60 || c.g > 60) {
                    first = std::min(first, column);
                    last = std::max(last, column);
                }
            }
        }
        return last - first + 1;
    }

    std::unique_ptr<SdlDrawer> drawer;

private:
    SdlDrawSettings _settings;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
};

void ExpectRgb(SDL_Color actual, int r, int g, int b, const char* where) {
    const int tolerance = 3;
    EXPECT_NEAR(actual.r, r, tolerance) << where;
    EXPECT_NEAR(actual.g, g, tolerance) << where;
    EXPECT_NEAR(actual.b, b, tolerance) << where;
}

TEST_F(SdlDrawerTest, RectanglesShowTheirPictureMirroredInPartAndTinted) {
    DrawList list;
    Quad(list, -2, 1, 2, 2, {1, 1, 1, 1}, "Pics.RedGreen.png");                 // as it is
    Quad(list, -2, 0, 2, 1, {1, 1, 1, 1}, "Pics.RedGreen.png", 1.0f, 0.0f);     // mirrored
    Quad(list, -2, -1, 2, 0, {1, 1, 1, 1}, "Pics.RedGreen.png", 0.0f, 0.5f);    // its red half
    Quad(list, -2, -2, 2, -1, {1, 1, 1, 0.5f}, "Pics.RedGreen.png");            // half faded over blue
    Draw(list);
    ExpectRgb(At(-1.5f, 1.5f), 255, 0, 0, "as it is, left");
    ExpectRgb(At(1.5f, 1.5f), 0, 255, 0, "as it is, right");
    ExpectRgb(At(-1.5f, 0.5f), 0, 255, 0, "mirrored, left");
    ExpectRgb(At(1.5f, 0.5f), 255, 0, 0, "mirrored, right");
    ExpectRgb(At(1.5f, -0.5f), 255, 0, 0, "red half stretched");
    ExpectRgb(At(-1.5f, -1.5f), 128, 0, 128, "half red over the blue background");

    // The picture's colour for triangles drawn after a tinted copy is their own again.
    DrawList after;
    Quad(after, -2, -2, 2, 2, {0, 1, 1, 0.5f}, "Pics.RedGreen.png");
    Quad(after, -2, -2, 2, 2, {1, 1, 1, 1}, "Pics.RedGreen.png");
    Draw(after);
    ExpectRgb(At(-1.5f, 0.0f), 255, 0, 0, "untinted after a tinted copy");
}

TEST_F(SdlDrawerTest, FlatRectanglesFillAndBlendByTheirAlpha) {
    DrawList list;
    Quad(list, -2, 0, 2, 2, {1, 1, 0, 1}, "");
    Quad(list, -2, -2, 2, 0, {1, 0, 0, 0.5f}, "");
    Draw(list);
    ExpectRgb(At(0.0f, 1.0f), 255, 255, 0, "opaque yellow");
    ExpectRgb(At(0.0f, -1.0f), 128, 0, 128, "half red over blue");
}

TEST_F(SdlDrawerTest, OneTextureServesEveryTintOfAWordAndAnUnusedOneIsLetGo) {
    DrawList both;
    for (int i = 0; i < 8; ++i) both.Add(Text("99", {0.05f * static_cast<float>(i), 0.0f}, {0, 0, 0, 1}));
    both.Add(Text("99", {0.0f, 0.5f}, {1, 0.5f, 0, 1}));
    both.Add(Text("99", {0.0f, 0.0f}, {1, 1, 1, 1}));
    both.Add(Text("KO", {0.0f, 1.0f}, {1, 0, 0, 0.5f}));
    Draw(both);
    EXPECT_EQ(drawer->cachedTexts(), 2u) << "\"99\" in black, orange and white, and \"KO\"";

    DrawList one;
    one.Add(Text("99", {0.0f, 0.0f}, {1, 1, 1, 1}));
    for (long long i = 0; i < TextCache::KEEP_LONGEST_FRAMES; ++i) Draw(one);
    EXPECT_EQ(drawer->cachedTexts(), 1u) << "\"KO\", not drawn for minutes, is let go";
}

// A hit figure swells to twice its size and shrinks away: its letters are rendered once, at the
// largest size, and every frame of the show is drawn from that texture at its own size.
TEST_F(SdlDrawerTest, AGrowingTextIsRenderedOnceAndDrawnAtEachSize) {
    std::vector<float> sizes;
    for (int step = 0; step <= 10; ++step) sizes.push_back(1.0f + 0.1f * static_cast<float>(step));
    for (int step = 9; step >= 2; --step) sizes.push_back(0.2f * static_cast<float>(step) * 1.1f);
    int atOne = 0;
    int atTwo = 0;
    for (const float size : sizes) {
        DrawList list;
        DrawItem item = Text("-28", {0.0f, 0.0f}, {1, 1, 1, 1});
        item.text.size = size;
        item.text.growth = 2.0f;
        list.Add(item);
        Draw(list);
        EXPECT_EQ(drawer->cachedTexts(), 1u) << "at size " << size;
        if (size == 1.0f) atOne = LitWidth();
        if (std::fabs(size - 2.0f) < 1e-4f) atTwo = LitWidth();
    }
    ASSERT_GT(atOne, 4) << "the figure was drawn";
    EXPECT_NEAR(atTwo, 2 * atOne, 3) << "drawn at twice the size, twice as wide";

    // A steady text is rendered at each size it is drawn at, as before.
    DrawList steady;
    steady.Add(Text("-28", {0.0f, 0.0f}, {1, 1, 1, 1}));
    Draw(steady);
    EXPECT_EQ(drawer->cachedTexts(), 2u);
}

TEST(TextCacheLadder, SizesAreAtLeastTheOneAskedForAndFew) {
    std::vector<int> sizes;
    for (int pixels = 1; pixels <= 1024; ++pixels) {
        const int size = TextCache::LadderSize(static_cast<float>(pixels));
        ASSERT_GE(size, pixels);
        ASSERT_LE(size, std::max(8, static_cast<int>(std::ceil(static_cast<float>(pixels) * 1.19f)) + 1)) << pixels;
        ASSERT_EQ(TextCache::LadderSize(static_cast<float>(size)), size) << "a size of the ladder maps to itself";
        if (sizes.empty() || sizes.back() != size) sizes.push_back(size);
    }
    EXPECT_LE(sizes.size(), 30u);
}

// Flat triangles of one translucent colour (an effect fading out) are drawn as blending once over
// what is below: where two of them meet, the edge is not blended twice; and inside a letterbox's
// viewport they land where they belong.
TEST_F(SdlDrawerTest, TranslucentFlatTrianglesBlendOnceOverWhatIsBelow) {
    DrawList list;
    list.Add(DrawItem::Kind::Triangles, 0).source = "Test/Diamond";
    const Color half{1, 0, 0, 0.5f};
    const DrawVertex top{{0, 1.5f}, half, {}}, right{{1.5f, 0}, half, {}}, bottom{{0, -1.5f}, half, {}},
        left{{-1.5f, 0}, half, {}};
    list.AddVertices({top, right, bottom, top, bottom, left});  // the two halves meet on x = 0
    Draw(list);
    ExpectRgb(At(0.5f, 0.2f), 128, 0, 128, "half red over blue, right half");
    ExpectRgb(At(-0.5f, 0.2f), 128, 0, 128, "left half");
    ExpectRgb(At(0.0f, 0.2f), 128, 0, 128, "on the edge the halves share");
    ExpectRgb(At(1.8f, 1.8f), 0, 0, 255, "outside: the background");
}

TEST_F(SdlDrawerTest, TranslucentFlatTrianglesLandInsideTheViewport) {
    // The right half of the target is the viewport, 20 pixels wide: 2 units across.
    SDL_Renderer* renderer = rendererForTest();
    const SDL_Rect viewport{SIDE / 2, 0, SIDE / 2, SIDE};
    SDL_RenderSetViewport(renderer, &viewport);
    DrawList list;
    list.Add(DrawItem::Kind::Triangles, 0).source = "Test/Triangle";
    const Color half{1, 0, 0, 0.5f};
    list.AddVertices({{{-0.8f, 1.0f}, half, {}}, {{0.8f, 1.0f}, half, {}}, {{0.0f, -1.0f}, half, {}}});
    drawer->Draw(list, CAMERA, SIDE / 2, SIDE);
    SDL_RenderFlush(renderer);
    SDL_RenderSetViewport(renderer, nullptr);
    ExpectRgb(At(1.0f, 0.5f), 128, 0, 128, "the triangle, in the middle of the viewport");
    ExpectRgb(At(1.0f, -1.5f), 0, 0, 255, "the viewport's background below it");
    const SDL_Color outside = At(-1.0f, 0.5f);
    EXPECT_EQ(outside.r, 0) << "left of the viewport nothing is drawn";
    EXPECT_EQ(outside.b, 0) << "left of the viewport nothing is drawn";
}

// The drawer's complaints say what this machine's drawing lacks: a window run would have them and
// its headless replay not, so they stay out of what the game says (and so out of a trace).
TEST_F(SdlDrawerTest, WhatCannotBeDrawnIsSaidOnlyAmongThePlatformsLines) {
    std::vector<std::string> game;
    std::vector<std::string> all;
    const int gameOnly = log::AddListener([&](log::Level, std::string_view text) { game.emplace_back(text); }, true);
    const int every = log::AddListener([&](log::Level, std::string_view text) { all.emplace_back(text); });
    DrawList list;
    Quad(list, -2, -2, 2, 2, {1, 0, 1, 1}, "Pics.Missing.png");
    Draw(list);
    log::RemoveListener(gameOnly);
    log::RemoveListener(every);
    ExpectRgb(At(0.0f, 0.0f), 255, 0, 255, "drawn in its flat colour");
    EXPECT_TRUE(game.empty()) << game.front();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_NE(all[0].find("Pics.Missing.png"), std::string::npos) << all[0];
}

// ---- Copies a software renderer would make its blitter anew for ----

// Counts SDL's own allocations (its blitters, scratch surfaces) while it lives.
class SdlAllocations {
public:
    SdlAllocations() {
        SDL_GetMemoryFunctions(&_malloc, &_calloc, &_realloc, &_free);
        s_malloc = _malloc;
        s_calloc = _calloc;
        s_realloc = _realloc;
        s_count = 0;
        SDL_SetMemoryFunctions(
            [](std::size_t size) { return ++s_count, s_malloc(size); },
            [](std::size_t n, std::size_t size) { return ++s_count, s_calloc(n, size); },
            [](void* p, std::size_t size) { return ++s_count, s_realloc(p, size); }, _free);
    }
    ~SdlAllocations() { SDL_SetMemoryFunctions(_malloc, _calloc, _realloc, _free); }
    SdlAllocations(const SdlAllocations&) = delete;
    SdlAllocations& operator=(const SdlAllocations&) = delete;

    long count() const { return s_count; }

private:
    static inline SDL_malloc_func s_malloc = nullptr;
    static inline SDL_calloc_func s_calloc = nullptr;
    static inline SDL_realloc_func s_realloc = nullptr;
    static inline long s_count = 0;
    SDL_malloc_func _malloc = nullptr;
    SDL_calloc_func _calloc = nullptr;
    SDL_realloc_func _realloc = nullptr;
    SDL_free_func _free = nullptr;
};

// The red-green picture copied onto `pixels` (in the target's pixels) in `colour`.
struct PictureCopy {
    const char* name;
    SDL_Rect pixels;
    SDL_Color colour;
};

void PictureAt(DrawList& list, const PictureCopy& copy) {
    const SDL_Rect& r = copy.pixels;
    const auto world = [](int pixel) { return static_cast<float>(pixel) / 10.0f; };
    const Color colour{copy.colour.r / 255.0f, copy.colour.g / 255.0f, copy.colour.b / 255.0f, copy.colour.a / 255.0f};
    Quad(list, world(r.x) - 2.0f, 2.0f - world(r.y + r.h), world(r.x + r.w) - 2.0f, 2.0f - world(r.y), colour,
                "Pics.RedGreen.png");
}

// The 4 x 2 picture copied every way a battle copies its backdrop and panels: at its own size,
// scaled (a piece rounding one pixel off), across the edges, tinted and faded.
const std::vector<PictureCopy> EVERY_WAY{
    {"at its size", {2, 2, 4, 2}, {255, 255, 255, 255}},
    {"one pixel wider", {8, 2, 5, 2}, {255, 255, 255, 255}},
    {"one pixel narrower", {14, 2, 3, 2}, {255, 255, 255, 255}},
    {"grown", {2, 6, 13, 7}, {255, 255, 255, 255}},
    {"across the right edge", {37, 2, 7, 3}, {255, 255, 255, 255}},
    {"across the left edge", {-3, 14, 6, 2}, {255, 255, 255, 255}},
    {"tinted at its size", {20, 2, 4, 2}, {255, 128, 64, 255}},
    {"tinted and faded, scaled", {18, 16, 9, 5}, {255, 128, 255, 128}},
    {"faded across the bottom edge", {24, 36, 11, 6}, {255, 255, 255, 200}},
};

long SdlDrawerTest::AllocationsRedrawing(const DrawList& list) {
    Draw(list);
    Draw(list);
    const SdlAllocations allocations;
    for (int frame = 0; frame < 5; ++frame) Draw(list);
    return allocations.count();
}

TEST_F(SdlDrawerTest, APictureCopiedEveryWayAllocatesNothingOnceEachWayHasBeenDrawn) {
    DrawList list;
    for (const PictureCopy& copy : EVERY_WAY) PictureAt(list, copy);
    EXPECT_EQ(AllocationsRedrawing(list), 0) << "SDL allocated while drawing the same copies again";
}

// What SDL itself draws for the same copies, one texture serving them all, is what the drawer
// draws with its twins and scratch textures: pixel for pixel, on the first frame and later.
TEST_F(SdlDrawerTest, CopiesShowThePixelsSdlsOwnCopiesShow) {
    DrawList list;
    for (const PictureCopy& copy : EVERY_WAY) PictureAt(list, copy);

    SDL_Surface* expected = SDL_CreateRGBSurfaceWithFormat(0, SIDE, SIDE, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(expected);
    const std::vector<unsigned char> png = RedGreenPng();
    SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Texture* picture = SDL_CreateTextureFromSurface(sdl, rgba);
    ASSERT_NE(picture, nullptr);
    SDL_SetRenderDrawColor(sdl, 0, 0, 255, 255);
    SDL_RenderClear(sdl);
    const SDL_Rect whole{0, 0, 4, 2};
    for (const PictureCopy& copy : EVERY_WAY) {
        const SDL_Color& c = copy.colour;
        SDL_SetTextureColorMod(picture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(picture, c.a);
        SDL_SetTextureBlendMode(picture, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(sdl, picture, &whole, &copy.pixels);
    }
    SDL_RenderFlush(sdl);

    for (int frame = 1; frame <= 2; ++frame) {
        Draw(list);
        int differing = 0;
        for (int y = 0; y < SIDE; ++y) {
            const auto* mine = static_cast<const Uint32*>(surface()->pixels) + y * (surface()->pitch / 4);
            const auto* theirs = static_cast<const Uint32*>(expected->pixels) + y * (expected->pitch / 4);
            for (int x = 0; x < SIDE; ++x) differing += mine[x] != theirs[x] ? 1 : 0;
        }
        EXPECT_EQ(differing, 0) << "pixels differing on frame " << frame;
    }
    SDL_DestroyTexture(picture);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(decoded);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(expected);
}

// "Ab" copied every way a battle copies its texts: opaque and faded (a banner fading in and out),
// tinted (an outline), grown (a hit figure, drawn scaled), across the edges, at fractions of a
// pixel.
struct TextCopy {
    const char* name;
    Vec2 at;
    Color colour;
    float growth;
};

const std::vector<TextCopy> EVERY_TEXT_WAY{
    {"white", {0.03f, 0.51f}, {1, 1, 1, 1}, 1.0f},
    {"faded", {0.47f, 1.22f}, {1, 1, 1, 0.5f}, 1.0f},
    {"tinted", {-0.61f, -0.37f}, {1, 0.5f, 0, 1}, 1.0f},
    {"tinted and faded", {0.2f, -1.1f}, {0, 0, 0, 0.7f}, 1.0f},
    {"across the left edge", {-1.73f, 0.0f}, {1, 1, 1, 1}, 1.0f},
    {"across the top edge", {-0.9f, 1.83f}, {1, 1, 0, 1}, 1.0f},
    {"across the right edge", {1.87f, 0.3f}, {1, 1, 1, 1}, 1.0f},
    {"grown", {-0.3f, 1.4f}, {1, 1, 1, 1}, 2.0f},
    {"grown across the left edge", {-1.61f, 0.8f}, {1, 0.2f, 0.2f, 1}, 2.0f},
    {"grown and faded across the bottom edge", {0.6f, -1.96f}, {1, 1, 1, 0.4f}, 2.0f},
};

DrawList EveryTextWay() {
    DrawList list;
    for (const TextCopy& copy : EVERY_TEXT_WAY) {
        DrawItem item = Text("Ab", copy.at, copy.colour);
        item.text.growth = copy.growth;
        list.Add(item);
    }
    return list;
}

TEST_F(SdlDrawerTest, ATextCopiedEveryWayAllocatesNothingOnceEachWayHasBeenDrawn) {
    EXPECT_EQ(AllocationsRedrawing(EveryTextWay()), 0) << "SDL allocated while drawing the same texts again";
}

// A line first shown one way and on later frames another (a banner fading in, a figure growing
// across the screen's edge, fading as it goes) made what the later ways need on the frame it was
// rendered: those frames allocate nothing, and show what SDL's own copies show.
struct TextChange {
    const char* name;
    TextCopy first;
    TextCopy later;
};

const std::vector<TextChange> TEXT_CHANGES{
    {"faded, then opaque", {"", {0.1f, 0.4f}, {1, 1, 1, 0.3f}, 1.0f}, {"", {0.1f, 0.4f}, {1, 1, 1, 1}, 1.0f}},
    {"faded out, then shown", {"", {0.1f, 0.4f}, {1, 1, 1, 0}, 1.0f}, {"", {0.1f, 0.4f}, {1, 1, 1, 0.6f}, 1.0f}},
    {"opaque, then tinted and faded", {"", {0.1f, 0.4f}, {1, 1, 1, 1}, 1.0f}, {"", {0.1f, 0.4f}, {1, 0.5f, 0, 0.5f}, 1.0f}},
    {"grown inside, then across the left edge", {"", {-0.3f, 1.4f}, {1, 1, 1, 1}, 2.0f},
     {"", {-1.61f, 0.8f}, {1, 1, 1, 1}, 2.0f}},
    {"grown across the edge, then fading there", {"", {-0.3f, -1.9f}, {1, 0.2f, 0.2f, 1}, 2.0f},
     {"", {-0.3f, -1.9f}, {1, 0.2f, 0.2f, 0.5f}, 2.0f}},
};

DrawList OneText(const TextCopy& copy) {
    DrawList list;
    DrawItem item = Text("Ab", copy.at, copy.colour);
    item.text.growth = copy.growth;
    list.Add(item);
    return list;
}

TEST_F(SdlDrawerTest, ALineShownAnotherWayLaterAllocatesNothingThen) {
    for (const TextChange& change : TEXT_CHANGES) {
        NewDrawer();
        Draw(OneText(change.first));
        const DrawList later = OneText(change.later);
        const SdlAllocations allocations;
        for (int frame = 0; frame < 3; ++frame) Draw(later);
        EXPECT_EQ(allocations.count(), 0) << change.name;
        const auto pixels = [&] {
            const auto* first = static_cast<const Uint32*>(surface()->pixels);
            return std::vector<Uint32>(first, first + SIDE * (surface()->pitch / 4));
        };
        const std::vector<Uint32> shown = pixels();
        NewDrawer();  // one that only ever drew it the later way
        Draw(later);
        EXPECT_EQ(pixels(), shown) << change.name;
    }
}

// What SDL itself draws for the same texts, one texture of each rendered line serving every copy
// at its place to fractions of a pixel, is what the drawer draws with its twins and scratch
// textures; inside a viewport that starts off the target's corner too (a window's letterbox),
// with copies starting left of the viewport and above it.
TEST_F(SdlDrawerTest, TextsShowThePixelsSdlsOwnCopiesShow) {
    const DrawList list = EveryTextWay();
    FontCache fonts(nullptr, DEFAULT_FONT_PATH);
    const auto byte = [](float v) { return static_cast<Uint8>(std::lround(v * 255.0f)); };
    for (const SDL_Rect& viewport : {SDL_Rect{0, 0, SIDE, SIDE}, SDL_Rect{5, 4, SIDE - 5, SIDE - 4}}) {
        SDL_Surface* expected = SDL_CreateRGBSurfaceWithFormat(0, SIDE, SIDE, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(expected);
        SDL_RenderSetViewport(sdl, &viewport);
        SDL_SetRenderDrawColor(sdl, 0, 0, 255, 255);
        const SDL_Rect all{0, 0, viewport.w, viewport.h};
        SDL_RenderFillRect(sdl, &all);
        const PixelMapping mapping(CAMERA, viewport.w, viewport.h);
        const int pixels = static_cast<int>(std::lround(mapping.pixelsPerUnit()));
        int startingOffTheViewport = 0;
        for (const TextCopy& copy : EVERY_TEXT_WAY) {
            const int size = copy.growth > 1.0f
                                 ? TextCache::LadderSize(std::floor(static_cast<float>(pixels) * copy.growth) + 1.0f)
                                 : pixels;
            SDL_Surface* line = TTF_RenderUTF8_Blended(fonts.Get(size), "Ab", SDL_Color{255, 255, 255, 255});
            ASSERT_NE(line, nullptr) << copy.name;
            SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, line);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(texture, byte(copy.colour.r), byte(copy.colour.g), byte(copy.colour.b));
            SDL_SetTextureAlphaMod(texture, byte(copy.colour.a));
            const float scale = static_cast<float>(pixels) / static_cast<float>(size);
            const float width = static_cast<float>(line->w) * scale;
            const float height = static_cast<float>(line->h) * scale;
            const Vec2 anchor = mapping.ToPixels(copy.at);
            const SDL_FRect where{anchor.x - width * 0.5f, anchor.y - height * 0.5f, width, height};
            startingOffTheViewport += where.x < 0.0f || where.y < 0.0f ? 1 : 0;
            SDL_RenderCopyF(sdl, texture, nullptr, &where);
            SDL_RenderFlush(sdl);
            SDL_DestroyTexture(texture);
            SDL_FreeSurface(line);
        }
        EXPECT_GE(startingOffTheViewport, 3) << "copies across the left and top edges";

        NewDrawer();  // its grown lines are rendered for this viewport's sizes
        SDL_RenderSetViewport(rendererForTest(), &viewport);
        for (int frame = 1; frame <= 2; ++frame) {
            drawer->Draw(list, CAMERA, viewport.w, viewport.h);
            SDL_RenderFlush(rendererForTest());
            int differing = 0;
            for (int y = viewport.y; y < viewport.y + viewport.h; ++y) {
                const auto* mine = static_cast<const Uint32*>(surface()->pixels) + y * (surface()->pitch / 4);
                const auto* theirs = static_cast<const Uint32*>(expected->pixels) + y * (expected->pitch / 4);
                for (int x = viewport.x; x < viewport.x + viewport.w; ++x) differing += mine[x] != theirs[x] ? 1 : 0;
            }
            EXPECT_EQ(differing, 0) << "pixels differing on frame " << frame << " in a viewport at x " << viewport.x;
        }
        SDL_RenderSetViewport(rendererForTest(), nullptr);
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(expected);
    }
}

TEST_F(SdlDrawerTest, EachWayOfCopyingKeepsItsTextureUntilTheTwinsBudgetIsSpent) {
    SDL_Renderer* renderer = rendererForTest();
    SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4, 2);
    ASSERT_NE(picture, nullptr);
    CopyTextures copies(renderer, 8);  // room for one twin of a 4 x 2 picture
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Color faded{255, 255, 255, 100};
    const int plain = BlitterOf(SDL_BLENDMODE_NONE, white);
    const int blended = BlitterOf(SDL_BLENDMODE_BLEND, faded);
    EXPECT_NE(plain, blended);

    EXPECT_EQ(copies.For(picture, CopyKind::AtSize, plain), picture) << "the first way takes the picture itself";
    SDL_Texture* scaled = copies.For(picture, CopyKind::Scaled, plain);
    EXPECT_NE(scaled, picture) << "another way takes a twin";
    EXPECT_EQ(copies.For(picture, CopyKind::Scaled, plain), scaled) << "and keeps it";
    EXPECT_EQ(copies.For(picture, CopyKind::AtSize, plain), picture);
    EXPECT_EQ(copies.For(picture, CopyKind::AtSize, blended), picture) << "past the budget, the picture itself";
    EXPECT_EQ(copies.twins(), 1u);
    SDL_DestroyTexture(picture);
}

// A text's texture is freed when its line is let go, and another may be made at its address: its
// twins go with it, and their pixels return to the budget.
TEST_F(SdlDrawerTest, AForgottenPicturesTwinsGoAndGiveBackTheirPixels) {
    SDL_Renderer* renderer = rendererForTest();
    CopyTextures copies(renderer, 8);  // room for one twin of a 4 x 2 picture
    const int plain = BlitterOf(SDL_BLENDMODE_NONE, SDL_Color{255, 255, 255, 255});
    for (int picture = 0; picture < 3; ++picture) {
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4, 2);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(copies.For(texture, CopyKind::AtSize, plain), texture);
        EXPECT_NE(copies.For(texture, CopyKind::Scaled, plain), texture) << "picture " << picture << " has a twin";
        EXPECT_EQ(copies.twins(), 1u);
        copies.Forget(texture);
        EXPECT_EQ(copies.twins(), 0u);
        SDL_DestroyTexture(texture);
    }
}

// A scratch asked for less room than it has is reused; asked for more, it is made anew, holding
// the most asked for in each direction.
TEST_F(SdlDrawerTest, AScratchGrowsToTheMostRoomAskedForAndServesLessAsItIs) {
    ScratchTargets scratches(rendererForTest());
    const auto sizeOf = [](SDL_Texture* texture) {
        int width = 0;
        int height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        return std::pair{width, height};
    };
    SDL_Texture* first = scratches.Get(SDL_PIXELFORMAT_ARGB8888, 1, 10, 6);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(scratches.Get(SDL_PIXELFORMAT_ARGB8888, 1, 4, 6), first) << "less room";
    EXPECT_NE(scratches.Get(SDL_PIXELFORMAT_ARGB8888, 5, 4, 6), first) << "another way of copying over";
    SDL_Texture* grown = scratches.Get(SDL_PIXELFORMAT_ARGB8888, 1, 3, 9);
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(sizeOf(grown), (std::pair{10, 9}));
    EXPECT_EQ(scratches.Get(SDL_PIXELFORMAT_ARGB8888, 1, 10, 9), grown);
}

}  // namespace
}  // namespace engine
