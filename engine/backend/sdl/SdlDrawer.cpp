#include "engine/backend/sdl/SdlDrawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/FontCache.h"
#include "engine/backend/sdl/PictureCache.h"
#include "engine/backend/sdl/RectCopy.h"
#include "engine/backend/sdl/TextCache.h"
#include "engine/core/Log.h"
#include "engine/render/PixelMapping.h"

namespace engine {
namespace {

// Text taller than this many pixels is not drawn: a font that large is a mistake in the scene
// and would cost a lot of memory to rasterise.
constexpr int MAX_TEXT_PIXELS = 1024;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool OneColour(const SDL_Vertex* vertices, int count) {
    const SDL_Color& c = vertices[0].color;
    return std::all_of(vertices, vertices + count, [&](const SDL_Vertex& v) {
        return v.color.r == c.r && v.color.g == c.g && v.color.b == c.b && v.color.a == c.a;
    });
}

Color Desaturated(Color c) {
    const float luma = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {luma, luma, luma, c.a};
}

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, SdlDrawSettings settings)
    : _renderer(renderer),
      _fonts(std::make_unique<FontCache>(std::move(settings.font), std::move(settings.fontPath))),
      _pictures(std::make_unique<PictureCache>(renderer, std::move(settings.pictures))),
      _texts(std::make_unique<TextCache>(renderer, *_fonts, !IsSoftware(renderer))),
      _software(IsSoftware(renderer)) {}

SdlDrawer::~SdlDrawer() {
    if (_scratch != nullptr) SDL_DestroyTexture(_scratch);
}

std::size_t SdlDrawer::cachedTexts() const { return _texts->size(); }

void SdlDrawer::Draw(const DrawList& list, const CameraView& camera, int width, int height) {
    const SDL_Color bg = ToSdl(camera.background);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, bg.r, bg.g, bg.b, bg.a);
    // A fill, not a clear, so that only the viewport is painted (a window's letterbox).
    const SDL_Rect all{0, 0, width, height};
    SDL_RenderFillRect(_renderer, &all);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);

    _width = width;
    _height = height;
    const PixelMapping mapping(camera, width, height);
    for (const DrawItem& item : list.items()) {
        if (item.kind == DrawItem::Kind::Triangles) {
            DrawTriangles(item, mapping);
        } else {
            DrawText(item.text, mapping);
        }
    }
    _texts->EndFrame();
}

const CachedPicture* SdlDrawer::PictureOf(const DrawItem& item) {
    if (item.picture.empty()) return nullptr;
    const CachedPicture& picture = item.greyscale ? _pictures->GetGrey(item.picture) : _pictures->Get(item.picture);
    return picture.texture ? &picture : nullptr;
}

SDL_Texture* SdlDrawer::TextureOf(const DrawItem& item) {
    const CachedPicture* picture = PictureOf(item);
    return picture ? picture->texture : nullptr;
}

void SdlDrawer::DrawTriangles(const DrawItem& item, const PixelMapping& mapping) {
    if (item.vertices.size() < 3) {
        return;
    }
    const CachedPicture* picture = PictureOf(item);
    _vertices.clear();
    for (const DrawVertex& v : item.vertices) {
        const Vec2 p = mapping.ToPixels(v.position);
        const Color colour = item.greyscale ? Desaturated(v.color) : v.color;
        _vertices.push_back(SDL_Vertex{{p.x, p.y}, ToSdl(colour), {v.uv.x, v.uv.y}});
    }
    const int count = static_cast<int>(_vertices.size() - _vertices.size() % 3);
    // Quads side by side (a repeated picture) are copied one by one when every one can be.
    _rects.clear();
    for (int at = 0; count % 6 == 0 && at < count; at += 6) {
        RectCopy rect;
        SDL_Rect source{};
        if (!AsRectCopy(_vertices.data() + at, 6, rect) ||
            (picture != nullptr && !SourceTexels(rect, picture->width, picture->height, source))) {
            _rects.clear();
            break;
        }
        _rects.push_back({rect, source});
    }
    if (!_rects.empty()) {
        for (std::size_t i = 0; i < _rects.size(); ++i) {
            if (!Copy(_rects[i].first, _rects[i].second, picture)) {
                Geometry(item, picture, _vertices.data() + i * 6, 6);
            }
        }
        return;
    }
    Geometry(item, picture, _vertices.data(), count);
}

void SdlDrawer::Geometry(const DrawItem& item, const CachedPicture* picture, const SDL_Vertex* vertices, int count) {
    // Opaque triangles are drawn without blending, which paints the same pixels; a software
    // renderer then draws them straight into the target instead of through a scratch surface
    // made and freed for every blended triangle.
    const bool opaque = (picture == nullptr || picture->opaque) &&
                        std::all_of(vertices, vertices + count, [](const SDL_Vertex& v) { return v.color.a == 255; });
    SDL_Texture* texture = picture != nullptr ? picture->texture : nullptr;
    if (!opaque && _software && texture == nullptr && count >= 3 && OneColour(vertices, count) &&
        BlendThroughScratch(item, vertices, count)) {
        return;
    }
    if (opaque) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    }
    if (SDL_RenderGeometry(_renderer, texture, vertices, count, nullptr, 0) != 0 && !_geometryFailureLogged) {
        _geometryFailureLogged = true;
        log::PlatformError("drawing \"" + item.source + "\" failed: " + SDL_GetError());
    }
    if (opaque) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
}

bool SdlDrawer::BlendThroughScratch(const DrawItem& item, const SDL_Vertex* vertices, int count) {
    float left = vertices[0].position.x;
    float right = left;
    float top = vertices[0].position.y;
    float bottom = top;
    for (int i = 1; i < count; ++i) {
        left = std::min(left, vertices[i].position.x);
        right = std::max(right, vertices[i].position.x);
        top = std::min(top, vertices[i].position.y);
        bottom = std::max(bottom, vertices[i].position.y);
    }
    // Every pixel the triangles may touch, within the target.
    const SDL_Rect bounds{static_cast<int>(std::floor(left)) - 1, static_cast<int>(std::floor(top)) - 1,
                          static_cast<int>(std::ceil(right) - std::floor(left)) + 3,
                          static_cast<int>(std::ceil(bottom) - std::floor(top)) + 3};
    const SDL_Rect target{0, 0, _width, _height};
    SDL_Rect box{};
    if (!SDL_IntersectRect(&bounds, &target, &box)) return true;  // wholly outside
    if (_scratch == nullptr || _scratchWidth != _width || _scratchHeight != _height) {
        if (_scratch != nullptr) SDL_DestroyTexture(_scratch);
        _scratch = nullptr;
        if (_scratchWidth == _width && _scratchHeight == _height) return false;  // could not be made at this size
        _scratchWidth = _width;
        _scratchHeight = _height;
        _scratch = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, _width, _height);
        if (_scratch == nullptr) return false;
        SDL_SetTextureBlendMode(_scratch, SDL_BLENDMODE_BLEND);
    }
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(_renderer, &viewport);
    const bool clipped = SDL_RenderIsClipEnabled(_renderer) == SDL_TRUE;
    SDL_Rect clip{};
    SDL_RenderGetClipRect(_renderer, &clip);
    if (SDL_SetRenderTarget(_renderer, _scratch) != 0) return false;

    SDL_RenderSetClipRect(_renderer, &box);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderFillRect(_renderer, &box);
    const Uint8 alpha = vertices[0].color.a;
    _opaque.assign(vertices, vertices + count);
    for (SDL_Vertex& v : _opaque) v.color.a = 255;
    const bool drawn = SDL_RenderGeometry(_renderer, nullptr, _opaque.data(), count, nullptr, 0) == 0;
    SDL_RenderSetClipRect(_renderer, nullptr);

    SDL_SetRenderTarget(_renderer, previous);
    SDL_RenderSetViewport(_renderer, &viewport);
    SDL_RenderSetClipRect(_renderer, clipped ? &clip : nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(_scratch, alpha);
    if ((!drawn || SDL_RenderCopy(_renderer, _scratch, &box, &box) != 0) && !_geometryFailureLogged) {
        _geometryFailureLogged = true;
        log::PlatformError("drawing \"" + item.source + "\" failed: " + SDL_GetError());
    }
    return true;
}

bool SdlDrawer::Copy(const RectCopy& rect, const SDL_Rect& source, const CachedPicture* picture) {
    const SDL_Color& c = rect.colour;
    if (rect.destination.w <= 0 || rect.destination.h <= 0) {
        return true;  // it covers no pixel's centre
    }
    if (picture == nullptr) {
        SDL_SetRenderDrawBlendMode(_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
        const bool drawn = SDL_RenderFillRect(_renderer, &rect.destination) == 0;
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        return drawn;
    }
    SDL_Texture* texture = picture->texture;
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_SetTextureBlendMode(texture, picture->opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const int result = rect.flip == SDL_FLIP_NONE
                           ? SDL_RenderCopy(_renderer, texture, &source, &rect.destination)
                           : SDL_RenderCopyEx(_renderer, texture, &source, &rect.destination, 0.0, nullptr, rect.flip);
    // Triangles drawn with the texture later take their colour from their vertices alone.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return result == 0;
}

void SdlDrawer::DrawText(const TextRun& text, const PixelMapping& mapping) {
    if (text.text.empty()) {
        return;
    }
    const long pixels = std::lround(text.size * mapping.pixelsPerUnit());
    if (pixels < 1 || pixels > MAX_TEXT_PIXELS) {
        return;
    }
    // A growing line's letters are rendered no larger than the largest text drawn at all.
    const float growth = std::clamp(text.growth, 1.0f, static_cast<float>(MAX_TEXT_PIXELS) / static_cast<float>(pixels));
    // A line of coloured spans is drawn piece by piece, left to right, as one block.
    _pieces.clear();
    float width = 0.0f;
    auto render = [&](const std::string& part, Color colour) {
        if (part.empty()) {
            return;
        }
        std::string error;
        const SDL_Color tint = ToSdl(colour);
        const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255;
        const TextTexture* line = _texts->Get(part, static_cast<int>(pixels), growth, tinted, error);
        if (!line) {
            if (!error.empty() && !_textFailureLogged) {
                _textFailureLogged = true;
                log::PlatformError("drawing the text \"" + text.text + "\" failed: " + error);
            }
            return;
        }
        // Rendered larger for a size that grows, it is drawn scaled to the size asked for.
        const float scale = static_cast<float>(pixels) / static_cast<float>(line->pixels);
        _pieces.push_back({line->texture, colour, static_cast<float>(line->width) * scale,
                           static_cast<float>(line->height) * scale});
        width += static_cast<float>(line->width) * scale;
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
    for (const Piece& piece : _pieces) {
        if (const SDL_Color c = ToSdl(piece.colour); c.a > 0) {  // one faded out still holds its place
            const SDL_FRect where{left, anchor.y - piece.height * 0.5f, piece.width, piece.height};
            SDL_SetTextureColorMod(piece.texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(piece.texture, c.a);
            SDL_RenderCopyF(_renderer, piece.texture, nullptr, &where);
        }
        left += piece.width;
    }
}

}  // namespace engine
