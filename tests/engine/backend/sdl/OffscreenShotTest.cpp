/*
 * Tests OffscreenShot from end to end: a draw list is captured to a PNG file, the file is read
 * back, and single pixels or counts of lit pixels are compared with what the list should show.
 * Helpers build the triangles, quads and texts, and a fixed camera makes it easy to tell which
 * pixel a world position falls on. The fixture gives each test its own folder and collects logged
 * problems, so tests can also check that a missing picture or font is reported just once.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/backend/sdl/OffscreenShot.h"
#include "engine/core/Surface.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Channels run from 0 to 255, in the byte order of the converted surface below.
struct Rgba {
    int r, g, b, a;
};

// A picture read back from disk, as 8-bit RGBA.
class Picture {
public:
    // Converting to one fixed format lets At read pixels the same way whatever format the PNG was
    // loaded in. If loading or converting fails the surface stays null, so ok() has to be checked
    // before the size or a pixel is asked for.
    explicit Picture(const fs::path& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (loaded) {
            _surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    // SDL accepts null here, so a picture that failed to load needs no special case.
    ~Picture() { SDL_FreeSurface(_surface); }
    // A copy would free the same surface twice.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool ok() const { return _surface != nullptr; }
    int width() const { return _surface->w; }
    int height() const { return _surface->h; }
    Rgba At(int x, int y) const {
        // Rows are pitch bytes apart, which can be more than width * 4 because of padding. Row 0
        // is the top of the picture, and the caller has to keep x and y inside it.
        const auto* p = static_cast<const Uint8*>(_surface->pixels) + y * _surface->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

private:
    SDL_Surface* _surface = nullptr;
};

// Compares red, green and blue, each on its own; alpha takes no part. The tolerance absorbs
// rounding in drawing and blending.
void ExpectColour(Rgba actual, Rgba expected, int tolerance = 2) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

// The vertices follow the Add of the item they belong to, so the two calls must stay together.
DrawItem& Triangle(DrawList& list, Vec2 a, Vec2 b, Vec2 c, Color colour, int order = 0) {
    DrawItem& item = list.Add(DrawItem::Kind::Triangles, order);
    list.AddVertices({{a, colour, {}}, {b, colour, {}}, {c, colour, {}}});
    return item;
}

// Two triangles that share the diagonal from top left to bottom right. World y grows upwards while
// the picture's v grows downwards, so the top corners take v = 0. The item is returned so that a
// caller can still set flags such as greyscale on it.
DrawItem& Quad(DrawList& list, float left, float bottom, float right, float top, Color colour,
               std::string picture = {}) {
    DrawItem& item = list.Add(DrawItem::Kind::Triangles, 0);
    item.picture = std::move(picture);
    const DrawVertex tl{{left, top}, colour, {0, 0}}, tr{{right, top}, colour, {1, 0}};
    const DrawVertex br{{right, bottom}, colour, {1, 1}}, bl{{left, bottom}, colour, {0, 1}};
    list.AddVertices({tl, tr, br, tl, br, bl});
    return item;
}

// Returned by value and not yet in a list, so that a caller can add coloured spans first. The text
// is centred on the given x.
DrawItem Text(std::string text, Vec2 at, float size, Color colour) {
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.text = TextRun{std::move(text), at, size, colour, TextAlign::Center};
    return item;
}

// 200 x 200 pixels over 10 x 10 world units centred on the origin: 20 pixels a unit.
const CameraView CAMERA{{0.0f, 0.0f}, 5.0f, {0.0f, 0.0f, 0.0f, 1.0f}};
// A world position lands on column (x + 5) * 20 and row (5 - y) * 20: the origin on (100, 100),
// and (-4.5, 4.5) on (10, 10).
constexpr int SIDE = 200;

class OffscreenShotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep tests that run at the same time apart; clearing the folder
        // removes what an earlier run may have left.
        folder = fs::temp_directory_path() / ("flankfist-shot-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        log::SetConsoleEnabled(false);
        // Keeps what is logged at any level but Info. The listener captures this fixture, so it
        // has to be removed before the fixture goes away.
        _listener = log::AddListener([this](log::Level level, std::string_view text) {
            if (level != log::Level::Info) {
                problems.emplace_back(text);
            }
        });
    }
    void TearDown() override {
        log::RemoveListener(_listener);
        log::SetConsoleEnabled(true);
        fs::remove_all(folder);
    }

    fs::path folder;
    // The messages logged during the test, in order; a test that expects no trouble checks that it
    // is empty.
    std::vector<std::string> problems;

private:
    int _listener = 0;
};

TEST_F(OffscreenShotTest, WritesAPngWithTheTriangleAndTheText) {
    DrawList list;
    Triangle(list, {-4, -4}, {4, -4}, {0, 4}, {1, 0, 0, 1});
    list.Add(Text("KO 1.2K", {0.0f, -4.5f}, 0.8f, {1, 1, 1, 1}));
    const fs::path path = folder / "shot.png";

    OffscreenShot shot;
    std::string error;
    ASSERT_TRUE(shot.Capture(list, CAMERA, SIDE, SIDE, path.string(), error)) << error;
    ASSERT_TRUE(fs::exists(path));

    const Picture picture(path);
    ASSERT_TRUE(picture.ok()) << IMG_GetError();
    EXPECT_EQ(picture.width(), SIDE);
    EXPECT_EQ(picture.height(), SIDE);
    ExpectColour(picture.At(100, 100), {255, 0, 0, 255});  // inside the triangle
    ExpectColour(picture.At(10, 10), {0, 0, 0, 255});      // background
    // The text sits in a band 8 units below the centre (pixel row 190): some of it is lit.
    int lit = 0;
    // Green is what tells the text apart: the white glyphs have it, while the red triangle and the
    // black background have none.
    for (int y = 180; y < SIDE; ++y) {
        for (int x = 50; x < 150; ++x) {
            lit += picture.At(x, y).g > 128 ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 20);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(OffscreenShotTest, LaterItemsDrawOverEarlierOnesAndAlphaBlends) {
    DrawList list;
    // Seen in pixels, red covers columns 0 to 100, blue 60 to 200 and half-transparent white 140
    // to 200. The samples at 20, 80 and 180 therefore hit red alone, blue over red, and white over
    // blue.
    Quad(list, -5, -5, 0, 5, {1, 0, 0, 1});
    Quad(list, -2, -5, 5, 5, {0, 0, 1, 1});
    Quad(list, 2, -5, 5, 5, {1, 1, 1, 0.5f});
    const fs::path path = folder / "order.png";

    OffscreenShot shot;
    std::string error;
    ASSERT_TRUE(shot.Capture(list, CAMERA, SIDE, SIDE, path.string(), error)) << error;
    const Picture picture(path);
    ASSERT_TRUE(picture.ok());
    ExpectColour(picture.At(20, 100), {255, 0, 0, 255});
    ExpectColour(picture.At(80, 100), {0, 0, 255, 255});  // blue over red
    // Half of white's 255 added to half of blue's 0 gives 128 for red and green, while blue stays
    // at 255.
    ExpectColour(picture.At(180, 100), {128, 128, 255, 255}, 3);  // half white over blue
}

TEST_F(OffscreenShotTest, CameraPositionMovesTheView) {
    DrawList list;
    // Outside what the unmoved camera shows, x from -5 to 5, so green can only appear if the
    // camera's position is used.
    Quad(list, 10, -1, 12, 1, {0, 1, 0, 1});
    CameraView moved = CAMERA;
    moved.position = {11.0f, 0.0f};
    moved.background = {0.2f, 0.2f, 0.2f, 1.0f};
    const fs::path path = folder / "moved.png";

    OffscreenShot shot;
    std::string error;
    ASSERT_TRUE(shot.Capture(list, moved, SIDE, SIDE, path.string(), error)) << error;
    const Picture picture(path);
    ASSERT_TRUE(picture.ok());
    ExpectColour(picture.At(100, 100), {0, 255, 0, 255});
    // A background of 0.2 is 0.2 * 255 = 51.
    ExpectColour(picture.At(5, 5), {51, 51, 51, 255});
}

TEST_F(OffscreenShotTest, PicturesComeFromThePictureSource) {
    // A 4 x 4 green picture, written as PNG and handed over as bytes.
    const fs::path png = folder / "green.png";
    SDL_Surface* green = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(green, nullptr);
    // One flat colour, so the result does not depend on how the 4 x 4 picture is scaled up.
    SDL_FillRect(green, nullptr, SDL_MapRGBA(green->format, 0, 255, 0, 255));
    ASSERT_EQ(IMG_SavePNG(green, png.c_str()), 0);
    SDL_FreeSurface(green);

    SdlDrawSettings settings;
    int asked = 0;
    // Fills in the bytes and returns true, or gives a reason and returns false. It captures locals
    // by reference; they are declared before the shot and so outlive it.
    settings.pictures = [&](const std::string& key, std::vector<unsigned char>& bytes, std::string& error) {
        ++asked;
        if (key != "Pics.Green.png") {
            error = "no picture " + key;
            return false;
        }
        std::ifstream in(png, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
        return true;
    };
    DrawList list;
    Quad(list, -5, -5, 0, 5, {1, 1, 1, 1}, "Pics.Green.png");
    // Magenta sets this quad apart from the green picture and the black background, so its flat
    // colour can be recognised.
    Quad(list, 0, -5, 5, 5, {1, 0, 1, 1}, "Pics.Missing.png");
    const fs::path path = folder / "pictures.png";

    OffscreenShot shot(settings);
    std::string error;
    ASSERT_TRUE(shot.Capture(list, CAMERA, SIDE, SIDE, path.string(), error)) << error;
    // The same shot captures twice, so four lookups of two keys must lead to two requests: the
    // failed key is remembered like the loaded one.
    ASSERT_TRUE(shot.Capture(list, CAMERA, SIDE, SIDE, path.string(), error)) << error;
    const Picture picture(path);
    ASSERT_TRUE(picture.ok());
    ExpectColour(picture.At(50, 100), {0, 255, 0, 255});
    ExpectColour(picture.At(150, 100), {255, 0, 255, 255});  // flat colour in place of the missing one
    EXPECT_EQ(asked, 2);  // once per key, not per capture
    // The failure is logged once as well, although two captures ran into it.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Pics.Missing.png"), std::string::npos) << problems[0];
}

TEST_F(OffscreenShotTest, ColouredSpansAreDrawnSideBySideInTheirColours) {
    DrawList list;
    DrawItem line = Text("RRRRGGGG", {0.0f, 0.0f}, 1.0f, {1, 1, 1, 1});
    // The spans together spell the whole text, and their colours are expected in place of the
    // item's white.
    line.text.spans = {{"RRRR", {1, 0, 0, 1}}, {"GGGG", {0, 1, 0, 1}}};
    list.Add(std::move(line));
    const fs::path path = folder / "spans.png";

    OffscreenShot shot;
    std::string error;
    ASSERT_TRUE(shot.Capture(list, CAMERA, SIDE, SIDE, path.string(), error)) << error;
    const Picture picture(path);
    ASSERT_TRUE(picture.ok());
    // The line is centred as a whole: red left of the middle, green right of it.
    int redLeft = 0, greenLeft = 0, redRight = 0, greenRight = 0;
    // The text is 1 unit, or 20 pixels, high and centred near row 100, so these rows hold it with
    // some room to spare.
    for (int y = 85; y < 115; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            if (x > 95 && x < 105) {
                continue;  // where the two meet
            }
            const Rgba c = picture.At(x, y);
            // Needs one channel strong and the other weak, so that dim pixels at the glyph edges
            // count as neither.
            const bool red = c.r > 150 && c.g < 80;
            const bool green = c.g > 150 && c.r < 80;
            (x < SIDE / 2 ? redLeft : redRight) += red ? 1 : 0;
            (x < SIDE / 2 ? greenLeft : greenRight) += green ? 1 : 0;
        }
    }
    EXPECT_GT(redLeft, 50);
    EXPECT_GT(greenRight, 50);
    EXPECT_EQ(redRight, 0);
    EXPECT_EQ(greenLeft, 0);
}

// Regression: a text faded out to alpha 0 (a title flash at its end) was drawn fully opaque.
TEST_F(OffscreenShotTest, ATextFadedOutToNothingDrawsNothing) {
    DrawList list;
    list.Add(Text("GONE", {0.0f, 0.0f}, 1.5f, {1, 1, 1, 0}));
    const fs::path path = folder / "faded.png";

    OffscreenShot shot;
    std::string error;
    ASSERT_TRUE(shot.Capture(list, CAMERA, SIDE, SIDE, path.string(), error)) << error;
    const Picture picture(path);
    ASSERT_TRUE(picture.ok());
    int lit = 0;
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            // Anything above 0 counts, so even a faint trace of the text on the black background
            // fails the test.
            lit += picture.At(x, y).g > 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(lit, 0);
}

TEST_F(OffscreenShotTest, GreyscaleItemsAreDrawnDesaturated) {
    const fs::path png = folder / "red.png";
    SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(red, nullptr);
    SDL_FillRect(red, nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
    ASSERT_EQ(IMG_SavePNG(red, png.c_str()), 0);
    SDL_FreeSurface(red);
    SdlDrawSettings settings;
    // Ignores the key: whatever picture is asked for, the red one is handed over.
    settings.pictures = [&](const std::string&, std::vector<unsigned char>& bytes, std::string&) {
        std::ifstream in(png, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
        return true;
    };
    DrawList list;
    // The same picture is drawn plain and grey in one frame, so the grey version must not take the
    // place of the coloured one. The three quads cover columns 0 to 40, 40 to 100 and 100 to 200.
    Quad(list, -5, -5, -3, 5, {1, 1, 1, 1}, "Pics.Red.png");  // the picture as it is
    Quad(list, -3, -5, 0, 5, {1, 1, 1, 1}, "Pics.Red.png").greyscale = true;
    Quad(list, 0, -5, 5, 5, {0, 1, 0, 1}).greyscale = true;
    const fs::path path = folder / "grey.png";

    OffscreenShot shot(settings);
    std::string error;
    ASSERT_TRUE(shot.Capture(list, CAMERA, SIDE, SIDE, path.string(), error)) << error;
    const Picture picture(path);
    ASSERT_TRUE(picture.ok());
    ExpectColour(picture.At(20, 100), {255, 0, 0, 255});
    // Grey is the weighted brightness, not the average: red counts 0.299 and green 0.587, so 255
    // becomes 76 and 150. An average would give 85 for both.
    ExpectColour(picture.At(70, 100), {76, 76, 76, 255});  // red's brightness
    ExpectColour(picture.At(150, 100), {150, 150, 150, 255});  // green's brightness
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(OffscreenShotTest, MissingFontLeavesOutTheTextButNotTheShapes) {
    SdlDrawSettings settings;
    settings.fontPath = (folder / "no-such-font.ttf").string();
    DrawList list;
    list.Add(Text("lost", {0, 0}, 1.0f, {1, 1, 1, 1}));
    // The quad stands between two texts, so it has to be drawn after the first one has already
    // failed.
    Quad(list, -5, -5, -3, 5, {1, 0, 0, 1});
    list.Add(Text("lost again", {0, 2}, 1.0f, {1, 1, 1, 1}));
    const fs::path path = folder / "nofont.png";

    OffscreenShot shot(settings);
    std::string error;
    ASSERT_TRUE(shot.Capture(list, CAMERA, SIDE, SIDE, path.string(), error)) << error;
    const Picture picture(path);
    ASSERT_TRUE(picture.ok());
    ExpectColour(picture.At(10, 100), {255, 0, 0, 255});
    ASSERT_EQ(problems.size(), 1u);  // logged once, not per text
    EXPECT_NE(problems[0].find("no-such-font.ttf"), std::string::npos) << problems[0];
}

// The game hands its own font over as bytes; the file path is only the fallback.
TEST_F(OffscreenShotTest, TheFontComesFromItsSourceAndFallsBackToThePathOnce) {
    // Draws two texts with the given settings and returns how many pixels are brighter than half.
    // With two texts in a list, a font problem reported per text would show up as two messages.
    const auto lit = [&](SdlDrawSettings settings, const char* name) {
        DrawList list;
        list.Add(Text("KO 1.2K", {0.0f, 0.0f}, 1.0f, {1, 1, 1, 1}));
        list.Add(Text("KO again", {0.0f, 2.0f}, 1.0f, {1, 1, 1, 1}));
        OffscreenShot shot(std::move(settings));
        std::string error;
        const fs::path path = folder / name;
        EXPECT_TRUE(shot.Capture(list, CAMERA, SIDE, SIDE, path.string(), error)) << error;
        const Picture picture(path);
        int count = 0;
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) count += picture.At(x, y).g > 128 ? 1 : 0;
        }
        return count;
    };
    SdlDrawSettings fromBytes;
    // This path leads nowhere, so any text that appears must have come from the bytes.
    fromBytes.fontPath = (folder / "no-such-font.ttf").string();
    fromBytes.font = [](std::vector<unsigned char>& bytes, std::string&) {
        std::ifstream in(DEFAULT_FONT_PATH, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
        return !bytes.empty();
    };
    EXPECT_GT(lit(fromBytes, "bytes.png"), 50) << "drawn from the bytes, the path never opened";
    EXPECT_TRUE(problems.empty()) << problems.front();

    // The font path keeps its default here, so the text can still be drawn once the source has
    // refused.
    SdlDrawSettings fallBack;
    fallBack.font = [](std::vector<unsigned char>&, std::string& why) {
        why = "no such asset";
        return false;
    };
    EXPECT_GT(lit(fallBack, "path.png"), 50) << "drawn from the file";
    // The first run logged nothing, so this one message belongs to the fallback, and it carries
    // the reason the source gave.
    ASSERT_EQ(problems.size(), 1u) << "said once";
    EXPECT_NE(problems[0].find("no such asset"), std::string::npos) << problems[0];
}

TEST_F(OffscreenShotTest, FailuresAreReportedNamingTheFile) {
    OffscreenShot shot;
    DrawList list;
    std::string error;
    // The folder in between does not exist, so the file cannot be created.
    const std::string unwritable = (folder / "no-such-dir" / "shot.png").string();
    EXPECT_FALSE(shot.Capture(list, CAMERA, SIDE, SIDE, unwritable, error));
    EXPECT_NE(error.find(unwritable), std::string::npos) << error;

    // Cleared so that the next check cannot pass on the message left by the first failure.
    error.clear();
    const std::string zero = (folder / "zero.png").string();
    EXPECT_FALSE(shot.Capture(list, CAMERA, 0, SIDE, zero, error));
    EXPECT_NE(error.find("out of range"), std::string::npos) << error;
    // A size that is refused must not leave a file behind.
    EXPECT_FALSE(fs::exists(zero));
}

TEST_F(OffscreenShotTest, PortraitDefaultSizeShowsTheWholeStageWidth) {
    DrawList list;
    // A bar across the 10.8-unit stage, inset by 0.1 on each side.
    Quad(list, -5.3f, -0.5f, 5.3f, 0.5f, {1, 1, 0, 1});
    const fs::path path = folder / "portrait.png";
    OffscreenShot shot;
    std::string error;
    // The default camera shows 10.8 units across 1080 pixels, so a unit is 100 pixels. The bar's
    // left edge at -5.3 falls on column (5.4 - 5.3) * 100 = 10 and its right edge on 1070: columns
    // 15 and 1065 lie inside it, column 5 outside.
    ASSERT_TRUE(shot.Capture(list, CameraView{}, SURFACE_WIDTH, SURFACE_HEIGHT, path.string(), error))
        << error;
    const Picture picture(path);
    ASSERT_TRUE(picture.ok());
    // Plain numbers instead of the constants, so that a change to the default size is noticed
    // here.
    EXPECT_EQ(picture.width(), 1080);
    EXPECT_EQ(picture.height(), 1920);
    ExpectColour(picture.At(15, 960), {255, 255, 0, 255});
    ExpectColour(picture.At(1065, 960), {255, 255, 0, 255});
    ExpectColour(picture.At(5, 960), {0, 0, 0, 255});
}

}  // namespace
}  // namespace engine
