/*
 * Renders a draw list into a memory surface and saves it as PNG. Capture checks the size, has
 * Prepare supply a surface, renderer and drawer of that size, draws, flushes and writes the file.
 * The three live together in Target, which is reused until another size is asked for.
 */
#include "engine/backend/sdl/OffscreenShot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/backend/sdl/SdlDrawer.h"

namespace engine {
namespace {

// Larger pictures than this are refused rather than allocated (4 bytes per pixel).
constexpr int MAX_SHOT_SIDE = 8192;

}  // namespace

// Owns the chain in which each part depends on the one before: the renderer draws into the
// surface, the drawer uses the renderer. The destructor takes them down in reverse, and copes with
// a target only partly built.
struct OffscreenShot::Target {
    int width = 0;
    int height = 0;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlDrawer> drawer;

    ~Target() {
        drawer.reset();  // its textures belong to the renderer
        if (renderer) {
            SDL_DestroyRenderer(renderer);
        }
        if (surface) {
            SDL_FreeSurface(surface);
        }
    }
};

OffscreenShot::OffscreenShot(SdlDrawSettings settings) : _settings(std::move(settings)) {}

// Defined here because the unique_ptr needs the complete Target to delete it.
OffscreenShot::~OffscreenShot() = default;

bool OffscreenShot::Prepare(int width, int height, std::string& error) {
    if (_target && _target->width == width && _target->height == height) {
        return true;
    }
    // The old picture is freed before the new one is allocated, so the two sizes are never held
    // together.
    _target.reset();
    // Built in a local and moved into _target only when complete: after a failure _target is null,
    // and the next Capture starts afresh.
    auto target = std::make_unique<Target>();
    target->width = width;
    target->height = height;
    target->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target->surface) {
        error = std::string("cannot make a picture in memory: ") + SDL_GetError();
        return false;
    }
    target->renderer = SDL_CreateSoftwareRenderer(target->surface);
    if (!target->renderer) {
        error = std::string("cannot start the software renderer: ") + SDL_GetError();
        return false;
    }
    target->drawer = std::make_unique<SdlDrawer>(target->renderer, _settings);
    _target = std::move(target);
    return true;
}

bool OffscreenShot::Capture(const DrawList& list, const CameraView& camera, int width, int height,
                            const std::string& path, std::string& error) {
    if (width <= 0 || height <= 0 || width > MAX_SHOT_SIDE || height > MAX_SHOT_SIDE) {
        error = "screenshot \"" + path + "\": size " + std::to_string(width) + " x " + std::to_string(height) +
                " is out of range (1 to " + std::to_string(MAX_SHOT_SIDE) + " pixels a side)";
        return false;
    }
    std::string why;
    if (!Prepare(width, height, why)) {
        error = "screenshot \"" + path + "\": " + why;
        return false;
    }
    _target->drawer->Draw(list, camera, width, height);
    // SDL may queue drawing commands; without the flush the surface could be saved before they
    // have reached it.
    SDL_RenderFlush(_target->renderer);
    if (IMG_SavePNG(_target->surface, path.c_str()) != 0) {
        error = "screenshot \"" + path + "\": cannot write it: " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace engine
