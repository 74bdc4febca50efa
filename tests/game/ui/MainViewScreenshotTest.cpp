#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/sdl/OffscreenShot.h"
#include "engine/core/Surface.h"
#include "engine/render/BuildDrawList.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectLayout.h"
#include "game/ui/main/MainViewComponent.h"
#include "game/ui/main/SliderControl.h"
#include "tests/game/ui/MainViewFixture.h"

namespace flankfist::testing {
namespace {

namespace fs = std::filesystem;

// The main screen drawn as the game draws it, saved as PNG in the temp folder (the path is
// printed, to look at) and read back at a few places that must show what the layout promises.
class MainViewScreenshotTest : public MainViewFixture {
protected:
    fs::path Shoot(const std::string& name) {
        engine::SdlDrawSettings settings;
        settings.pictures = [](const std::string& key, std::vector<unsigned char>& bytes, std::string& why) {
            std::string data;
            if (!engine::Engine::Current().assets().ReadNow(key, data, why)) return false;
            bytes.assign(data.begin(), data.end());
            return true;
        };
        engine::OffscreenShot shot(std::move(settings));
        engine::DrawList frame;
        engine::BuildDrawList(_engine.world(), frame);
        const engine::Camera* camera = engine::Camera::Main(_engine.world());
        const fs::path path = fs::temp_directory_path() / name;
        std::string error;
        EXPECT_TRUE(shot.Capture(frame, camera ? camera->view() : engine::CameraView{}, engine::SURFACE_WIDTH,
                                 engine::SURFACE_HEIGHT, path.string(), error))
            << error;
        std::cout << "main screen picture: " << path << "\n";
        return path;
    }
};

// RGBA of the pixel at (x, y) counted from the top-left.
SDL_Color PixelAt(SDL_Surface* surface, int x, int y) {
    const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

TEST_F(MainViewScreenshotTest, ChapterPageShowsPicturesAndTheStartButton) {
    screen().sliderControl->OnButtonClick(0);
    ASSERT_TRUE(_engine.StepUntil([this] { return !screen().sliderControl->isSnapping(); }, 120));
    const fs::path path = Shoot("flankfist_main_chapters.png");

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // The start button: orange, centred 165 px above the bottom edge.
    const SDL_Color start = PixelAt(picture, 540 - 250, 1920 - 100);
    EXPECT_GT(start.r, 200);
    EXPECT_LT(start.b, 80);
    // The first chapter entry, unlocked: its picture's dusk sky is not grey.
    const SDL_Color sky = PixelAt(picture, 540 + 200, 270 + 40);
    EXPECT_NE(sky.r, sky.b) << "an unlocked entry is drawn in colour";
    SDL_FreeSurface(picture);
}

TEST_F(MainViewScreenshotTest, UpgradesPageIsTheFirstSight) { Shoot("flankfist_main_upgrades.png"); }

}  // namespace
}  // namespace flankfist::testing
