#include "engine/backend/sdl/SdlDrawer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/FontCache.h"
#include "engine/backend/sdl/PictureCache.h"
#include "engine/core/Log.h"
#include "engine/render/PixelMapping.h"

namespace engine {
namespace {

// Text taller than this many pixels is not drawn: a font that large is a mistake in the scene
// and would cost a lot of memory to rasterise.
constexpr int MAX_TEXT_PIXELS = 1024;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

Color Desaturated(Color c) {
    const float luma = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {luma, luma, luma, c.a};
}

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, SdlDrawSettings settings)
    : _renderer(renderer),
      _fonts(std::make_unique<FontCache>(std::move(settings.font), std::move(settings.fontPath))),
      _pictures(std::make_unique<PictureCache>(renderer, std::move(settings.pictures))) {}

SdlDrawer::~SdlDrawer() = default;

void SdlDrawer::Draw(const DrawList& list, const CameraView& camera, int width, int height) {
    const SDL_Color bg = ToSdl(camera.background);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, bg.r, bg.g, bg.b, bg.a);
    // A fill, not a clear, so that only the viewport is painted (a window's letterbox).
    const SDL_Rect all{0, 0, width, height};
    SDL_RenderFillRect(_renderer, &all);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);

    const PixelMapping mapping(camera, width, height);
    for (const DrawItem& item : list.items()) {
        if (item.kind == DrawItem::Kind::Triangles) {
            DrawTriangles(item, mapping);
        } else {
            DrawText(item.text, mapping);
        }
    }
}

SDL_Texture* SdlDrawer::TextureOf(const DrawItem& item) {
    return item.picture.empty() ? nullptr
           : item.greyscale     ? _pictures->GetGrey(item.picture)
                                : _pictures->Get(item.picture);
}

void SdlDrawer::DrawTriangles(const DrawItem& item, const PixelMapping& mapping) {
    if (item.vertices.size() < 3) {
        return;
    }
    SDL_Texture* texture = TextureOf(item);
    _vertices.clear();
    for (const DrawVertex& v : item.vertices) {
        const Vec2 p = mapping.ToPixels(v.position);
        const Color colour = item.greyscale ? Desaturated(v.color) : v.color;
        _vertices.push_back(SDL_Vertex{{p.x, p.y}, ToSdl(colour), {v.uv.x, v.uv.y}});
    }
    const int count = static_cast<int>(_vertices.size() - _vertices.size() % 3);
    if (SDL_RenderGeometry(_renderer, texture, _vertices.data(), count, nullptr, 0) != 0 && !_geometryFailureLogged) {
        _geometryFailureLogged = true;
        log::Error("drawing \"" + item.source + "\" failed: " + SDL_GetError());
    }
}

void SdlDrawer::DrawText(const TextRun& text, const PixelMapping& mapping) {
    if (text.text.empty()) {
        return;
    }
    const long pixels = std::lround(text.size * mapping.pixelsPerUnit());
    if (pixels < 1 || pixels > MAX_TEXT_PIXELS) {
        return;
    }
    TTF_Font* font = _fonts->Get(static_cast<int>(pixels));
    if (!font) {
        return;
    }
    // A line of coloured spans is drawn piece by piece, left to right, as one block.
    struct Piece {
        SDL_Texture* texture;
        float width;
        float height;
    };
    std::vector<Piece> pieces;
    float width = 0.0f;
    auto render = [&](const std::string& part, Color colour) {
        if (part.empty()) {
            return;
        }
        // The font library takes a fully transparent colour for an opaque one, so a faded-out text
        // is rendered opaque and made transparent on its texture.
        SDL_Color sdlColour = ToSdl(colour);
        const bool invisible = sdlColour.a == 0;
        if (invisible) {
            sdlColour.a = 255;
        }
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, part.c_str(), sdlColour);
        SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(_renderer, surface) : nullptr;
        if (texture && invisible) {
            SDL_SetTextureAlphaMod(texture, 0);
        }
        if (!texture) {
            if (!_textFailureLogged) {
                _textFailureLogged = true;
                log::Error("drawing the text \"" + text.text + "\" failed: " + SDL_GetError());
            }
            SDL_FreeSurface(surface);
            return;
        }
        pieces.push_back({texture, static_cast<float>(surface->w), static_cast<float>(surface->h)});
        width += static_cast<float>(surface->w);
        SDL_FreeSurface(surface);
    };
    if (text.spans.empty()) {
        render(text.text, text.color);
    } else {
        for (const TextSpan& span : text.spans) {
            render(span.text, span.color);
        }
    }

    const Vec2 anchor = mapping.ToPixels(text.position);
    float left = anchor.x - width * 0.5f;
    if (text.align == TextAlign::Left) {
        left = anchor.x;
    } else if (text.align == TextAlign::Right) {
        left = anchor.x - width;
    }
    for (const Piece& piece : pieces) {
        const SDL_FRect where{left, anchor.y - piece.height * 0.5f, piece.width, piece.height};
        SDL_SetTextureBlendMode(piece.texture, SDL_BLENDMODE_BLEND);
        SDL_RenderCopyF(_renderer, piece.texture, nullptr, &where);
        SDL_DestroyTexture(piece.texture);
        left += piece.width;
    }
}

}  // namespace engine
