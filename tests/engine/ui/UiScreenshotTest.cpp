/*
 * Lays out a small UI scene, renders it off-screen and checks chosen pixels, so layout, draw-list
 * building and colour output are tested as one chain. The test world is stepped one frame,
 * BuildDrawList fills a DrawList from it, OffscreenShot writes that to a PNG, and Picture loads
 * the PNG for sampling. Canvas y goes up and image y goes down, so y is flipped before a pixel is
 * read.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/backend/sdl/OffscreenShot.h"
#include "engine/core/Surface.h"
#include "engine/render/BuildDrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A PNG read back as 8-bit RGBA.
class Picture {
public:
    // A failed load or conversion leaves _surface null, which ok() reports. The conversion makes a
    // new surface, so the loaded one is freed either way.
    explicit Picture(const fs::path& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            _surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    // SDL_FreeSurface accepts null, so a failed load needs no check. Copying is deleted because
    // two owners would free one surface twice.
    ~Picture() { SDL_FreeSurface(_surface); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool ok() const { return _surface != nullptr; }
    // Needs ok() and a point inside the image; neither is checked. Rows are pitch bytes apart,
    // which can be more than width * 4.
    SDL_Color At(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(_surface->pixels) + y * _surface->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

private:
    SDL_Surface* _surface = nullptr;
};

void ExpectColour(SDL_Color actual, int r, int g, int b, const char* where) {
    EXPECT_NEAR(actual.r, r, 2) << where;
    EXPECT_NEAR(actual.g, g, 2) << where;
    EXPECT_NEAR(actual.b, b, 2) << where;
}

TEST(UiScreenshot, AButtonWithALabelIsDrawnWhereItsRectSays) {
    uitest::UiTestWorld ui;
    RectTransform& rt = ui.Place("Start", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -300}, {400, 150});
    rt.gameObject().AddComponent<Image>().SetColor({0.2f, 0.4f, 0.8f, 1});
    rt.gameObject().AddComponent<Button>();
    GameObject& caption = ui.Place("Caption", &rt.gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}).gameObject();
    Text& label = caption.AddComponent<Text>();
    label.SetText("START");
    label.SetFontSize(80);
    // A locked entry below it, drawn with the grey material.
    Image& locked = ui.Box("Locked", nullptr, 100, 100, 200, 100).gameObject().AddComponent<Image>();
    locked.SetColor({1, 0, 0, 1});
    locked.SetGrey(true);
    ui.Frame();

    Rect bounds;
    ASSERT_TRUE(rt.CanvasBounds(bounds));
    // Screen pixels of the button: y down from the top.
    const int left = static_cast<int>(bounds.x);
    const int right = static_cast<int>(bounds.x + bounds.width);
    const int top = 1920 - static_cast<int>(bounds.y + bounds.height);
    const int bottom = 1920 - static_cast<int>(bounds.y);
    // The canvas centre (540, 960) moved down by 300 gives y 660. A 400 x 150 box around it spans
    // x 340 to 740 and y 585 to 735, so its top row is 1920 - 735 = 1185.
    ASSERT_EQ(left, 340);
    ASSERT_EQ(top, 1185);

    DrawList frame;
    BuildDrawList(ui.world, frame);
    const fs::path path = fs::temp_directory_path() / ("flankfist-ui-" + std::to_string(::getpid()) + ".png");
    OffscreenShot shot;
    std::string error;
    ASSERT_TRUE(shot.Capture(frame, CameraView{}, SURFACE_WIDTH, SURFACE_HEIGHT, path.string(), error))
        << error;
    const Picture picture(path);
    // Removed before the check, so a PNG that fails to decode is not left behind.
    fs::remove(path);
    ASSERT_TRUE(picture.ok()) << IMG_GetError();

    // The tint (0.2, 0.4, 0.8) times 255 is (51, 102, 204).
    ExpectColour(picture.At(left + 10, top + 10), 51, 102, 204, "inside the button, off the label");
    ExpectColour(picture.At(right - 10, bottom - 10), 51, 102, 204, "its other corner");
    ExpectColour(picture.At(left - 5, top + 75), 0, 0, 0, "just left of it");
    ExpectColour(picture.At(left + 200, top - 5), 0, 0, 0, "just above it");
    // The label is white, centred on the button: its middle band has white pixels, its ends none.
    int white = 0;
    for (int y = top + 50; y < bottom - 50; ++y) {
        for (int x = left + 100; x < right - 100; ++x) {
            const SDL_Color c = picture.At(x, y);
            white += c.r > 200 && c.g > 200 && c.b > 200 ? 1 : 0;
        }
    }
    EXPECT_GT(white, 200);
    // Red through the grey material: its brightness in grey.
    ExpectColour(picture.At(200, 1920 - 150), 76, 76, 76, "the greyed entry");
}

}  // namespace
}  // namespace engine
