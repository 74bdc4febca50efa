#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include <SDL_blendmode.h>
#include <SDL_rect.h>

#include "engine/backend/sdl/RectCopy.h"
#include "engine/backend/sdl/SdlDrawSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

struct CachedPicture;
class CopyTextures;
class FontCache;
class PictureCache;
class PixelMapping;
class ScratchTargets;
class TextCache;
struct TextTexture;

// Draws a draw list with an SDL renderer: triangles through SDL_RenderGeometry (textured when
// the item names a picture), upright rectangles (sprites, images, backdrops) as texture copies
// or fills, without blending where picture and colour are opaque, and text through SDL_ttf into
// textures kept while they are drawn. The same code serves a window and an offscreen surface.
// The drawer borrows the renderer, which must outlive it; textures it makes belong to that
// renderer. What it cannot draw it says on the console (platform lines: a trace leaves them out).
// Main thread only.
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

    // Text textures kept now (for tests: they are let go once not drawn for a while).
    std::size_t cachedTexts() const;

private:
    struct Piece {
        const TextTexture* line;
        Color colour;
        float width;
        float height;
        bool rendered;  // this frame: its first show
    };

    const CachedPicture* PictureOf(const DrawItem& item);
    void DrawTriangles(const DrawItem& item, const PixelMapping& mapping);
    void Geometry(const DrawItem& item, const CachedPicture* picture, const SDL_Vertex* vertices, int count);
    // Flat triangles of one translucent colour drawn opaque into a scratch target and copied
    // over at their alpha: the same pixels as blending each triangle, without the scratch surface
    // a software renderer makes and frees for every blended triangle. False when the scratch
    // cannot be had (the caller then blends the triangles as they are).
    bool BlendThroughScratch(const DrawItem& item, const SDL_Vertex* vertices, int count);
    // `source`: the picture's texels shown (unused without a picture). False when SDL fails.
    bool Copy(const RectCopy& rect, const SDL_Rect& source, const CachedPicture* picture);
    // Whether `to` runs past the edge of what the renderer draws into (not merely of the
    // viewport). False when that cannot be told.
    bool PastTheEdge(const SDL_Rect& to) const;
    // A scaled copy past the edge, scaled whole into a scratch texture and copied over from
    // there, as a software renderer does through a surface it makes and frees for every such
    // copy: the same pixels. False, with nothing drawn, when the scratch cannot be had; else
    // `drawn` says whether SDL drew it.
    bool ScaleThroughScratch(const RectCopy& rect, const SDL_Rect& source, const CachedPicture& picture,
                             SDL_BlendMode blend, bool& drawn);
    static void Modulate(SDL_Texture* texture, const SDL_Color& colour, SDL_BlendMode blend);
    static void Unmodulate(SDL_Texture* texture);
    void DrawText(const TextRun& text, const PixelMapping& mapping);
    // One piece of a line of text at `where` (pixels).
    void CopyText(const Piece& piece, const SDL_FRect& where);
    // A line is shown faded and opaque, tinted and not (a banner fading in, a figure's outline),
    // and a figure grown across the screen's edge is scaled through a scratch: on a software
    // renderer each of these ways makes a twin, a scratch and SDL's blitter on its first copy.
    // Made here, for `line` copied at its size or `scaled`, each with a first copy of a transparent
    // texel into where it is copied later (no pixel changes), so that the frame the line is
    // rendered on, not a later quiet one, allocates for them.
    void GiveFirstCopies(const TextTexture& line, bool scaled);
    // The room a scratch for `picture` scaled to `to` needs: the picture's own size when that holds
    // every copy of it scaled down (a text line), else the whole target.
    SDL_Point ScratchRoom(int width, int height, const SDL_Rect& to) const;

    SDL_Renderer* _renderer;
    bool _software;  // the renderer draws in software
    std::unique_ptr<FontCache> _fonts;
    std::unique_ptr<PictureCache> _pictures;
    std::unique_ptr<CopyTextures> _copies;  // used on a software renderer only; outlives _texts
    std::unique_ptr<TextCache> _texts;
    std::unique_ptr<ScratchTargets> _scratches;
    std::vector<SDL_Vertex> _vertices;
    std::vector<SDL_Vertex> _opaque;  // BlendThroughScratch's triangles at full alpha
    std::vector<Piece> _pieces;
    std::vector<std::pair<RectCopy, SDL_Rect>> _rects;
    int _width = 0;  // the target being drawn, in pixels
    int _height = 0;
    // What the renderer draws into: the viewport within it and its size, in pixels, known when
    // the renderer does not scale.
    SDL_Rect _viewport{};
    int _outputWidth = 0;
    int _outputHeight = 0;
    bool _outputKnown = false;
    bool _geometryFailureLogged = false;
    bool _textFailureLogged = false;
};

}  // namespace engine
