#pragma once

#include <memory>
#include <vector>

#include "engine/backend/sdl/SdlDrawSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class FontCache;
class PictureCache;
class PixelMapping;

// Draws a draw list with an SDL renderer: triangles through SDL_RenderGeometry (textured when
// the item names a picture), text through SDL_ttf. The same code serves a window and an
// offscreen surface. The drawer borrows the renderer, which must outlive it; textures it makes
// belong to that renderer. Main thread only.
class SdlDrawer {
public:
    SdlDrawer(SDL_Renderer* renderer, SdlDrawSettings settings);
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    // Fills the `width` x `height` target (the renderer's viewport) with the camera's background,
    // then draws every item in list order. Items that cannot be drawn are logged (once per kind of failure) and skipped.
    void Draw(const DrawList& list, const CameraView& camera, int width, int height);

    // The texture an item of triangles is drawn with (made on first use); null for flat colour or
    // a picture that cannot be had.
    SDL_Texture* TextureOf(const DrawItem& item);

private:
    void DrawTriangles(const DrawItem& item, const PixelMapping& mapping);
    void DrawText(const TextRun& text, const PixelMapping& mapping);

    SDL_Renderer* _renderer;
    std::unique_ptr<FontCache> _fonts;
    std::unique_ptr<PictureCache> _pictures;
    std::vector<SDL_Vertex> _vertices;
    bool _geometryFailureLogged = false;
    bool _textFailureLogged = false;
};

}  // namespace engine
