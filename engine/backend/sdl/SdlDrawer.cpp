#include "engine/backend/sdl/SdlDrawer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/backend/sdl/CopyTextures.h"
#include "engine/backend/sdl/DrawingInto.h"
#include "engine/backend/sdl/FontCache.h"
#include "engine/backend/sdl/PictureCache.h"
#include "engine/backend/sdl/RectCopy.h"
#include "engine/backend/sdl/ScratchTargets.h"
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
      _software(IsSoftware(renderer)),
      _fonts(std::make_unique<FontCache>(std::move(settings.font), std::move(settings.fontPath))),
      _pictures(std::make_unique<PictureCache>(renderer, std::move(settings.pictures))),
      _copies(std::make_unique<CopyTextures>(renderer)),
      _texts(std::make_unique<TextCache>(renderer, *_fonts, *_copies, !_software)),
      _scratches(std::make_unique<ScratchTargets>(renderer)) {}

SdlDrawer::~SdlDrawer() = default;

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
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    SDL_RenderGetScale(_renderer, &scaleX, &scaleY);
    SDL_RenderGetViewport(_renderer, &_viewport);
    _outputKnown = scaleX == 1.0f && scaleY == 1.0f &&
                   SDL_GetRendererOutputSize(_renderer, &_outputWidth, &_outputHeight) == 0;
    const PixelMapping mapping(camera, width, height);
    // Room for the largest item the list's renderers may draw, made in the frame they arrive.
    _vertices.reserve(list.capacity().mostInOneItem);
    _rects.reserve(list.capacity().mostInOneItem / 6);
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
    if (item.vertices().size() < 3) {
        return;
    }
    const CachedPicture* picture = PictureOf(item);
    _vertices.clear();
    for (const DrawVertex& v : item.vertices()) {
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
    const Uint8 alpha = vertices[0].color.a;
    const SDL_Color tint{255, 255, 255, alpha};
    SDL_Texture* scratch =
        _scratches->Get(SDL_PIXELFORMAT_ARGB8888, BlitterOf(SDL_BLENDMODE_BLEND, tint), _width, _height);
    if (scratch == nullptr) return false;
    bool drawn = false;
    {
        const DrawingInto into(_renderer, scratch);
        if (!into.switched()) return false;
        SDL_RenderSetClipRect(_renderer, &box);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
        SDL_RenderFillRect(_renderer, &box);
        _opaque.assign(vertices, vertices + count);
        for (SDL_Vertex& v : _opaque) v.color.a = 255;
        drawn = SDL_RenderGeometry(_renderer, nullptr, _opaque.data(), count, nullptr, 0) == 0;
        SDL_RenderSetClipRect(_renderer, nullptr);
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    Modulate(scratch, tint, SDL_BLENDMODE_BLEND);
    drawn = drawn && SDL_RenderCopy(_renderer, scratch, &box, &box) == 0;
    Unmodulate(scratch);
    if (!drawn && !_geometryFailureLogged) {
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
    const SDL_BlendMode blend = picture->opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    const bool scaled = source.w != rect.destination.w || source.h != rect.destination.h;
    bool drawn = false;
    if (_software && scaled && rect.flip == SDL_FLIP_NONE && PastTheEdge(rect.destination) &&
        ScaleThroughScratch(rect, source, *picture, blend, drawn)) {
        return drawn;
    }
    // On a software renderer each way of copying a picture has a texture of its own (see
    // CopyTextures).
    SDL_Texture* texture =
        _software ? _copies->For(picture->texture, scaled ? CopyKind::Scaled : CopyKind::AtSize, BlitterOf(blend, c))
                  : picture->texture;
    Modulate(texture, c, blend);
    const int result = rect.flip == SDL_FLIP_NONE
                           ? SDL_RenderCopy(_renderer, texture, &source, &rect.destination)
                           : SDL_RenderCopyEx(_renderer, texture, &source, &rect.destination, 0.0, nullptr, rect.flip);
    Unmodulate(texture);
    return result == 0;
}

bool SdlDrawer::PastTheEdge(const SDL_Rect& to) const {
    if (!_outputKnown) return false;
    const int left = _viewport.x + to.x;
    const int top = _viewport.y + to.y;
    return left < 0 || top < 0 || left + to.w > _outputWidth || top + to.h > _outputHeight;
}

bool SdlDrawer::ScaleThroughScratch(const RectCopy& rect, const SDL_Rect& source, const CachedPicture& picture,
                                    SDL_BlendMode blend, bool& drawn) {
    const SDL_Rect& to = rect.destination;
    Uint32 format = 0;
    if (to.w > _width || to.h > _height || SDL_QueryTexture(picture.texture, &format, nullptr, nullptr, nullptr) != 0) {
        return false;
    }
    // Of the picture's own format, so that the scaled texels land in it as they are.
    const int blitter = BlitterOf(blend, rect.colour);
    const SDL_Point room = ScratchRoom(picture.width, picture.height, to);
    SDL_Texture* scratch = _scratches->Get(format, blitter, room.x, room.y);
    if (scratch == nullptr) return false;
    constexpr SDL_Color WHITE{255, 255, 255, 255};
    // A twin for each scratch it is copied into, as a texture's blitter is kept for one target.
    SDL_Texture* texture = _copies->For(picture.texture, CopyKind::ScaledIntoScratch, blitter);
    const SDL_Rect scaled{0, 0, to.w, to.h};
    {
        const DrawingInto into(_renderer, scratch);
        if (!into.switched()) return false;
        Modulate(texture, WHITE, SDL_BLENDMODE_NONE);
        drawn = SDL_RenderCopy(_renderer, texture, &source, &scaled) == 0;
        Unmodulate(texture);
    }
    Modulate(scratch, rect.colour, blend);
    drawn = drawn && SDL_RenderCopy(_renderer, scratch, &scaled, &to) == 0;
    Unmodulate(scratch);
    return true;
}

SDL_Point SdlDrawer::ScratchRoom(int width, int height, const SDL_Rect& to) const {
    const bool holds = width >= to.w && height >= to.h && width <= _width && height <= _height;
    return holds ? SDL_Point{width, height} : SDL_Point{_width, _height};
}

void SdlDrawer::GiveFirstCopies(const TextTexture& line, bool scaled) {
    Uint32 format = 0;
    if (line.clearX < 0 || _width < 2 || _height < 2 ||
        SDL_QueryTexture(line.texture, &format, nullptr, nullptr, nullptr) != 0) {
        return;
    }
    // Opaque and faded, untinted and tinted: a blitter each (the values do not matter to SDL).
    constexpr std::array<SDL_Color, 4> WAYS{
        {{255, 255, 255, 255}, {255, 255, 255, 128}, {128, 128, 128, 255}, {128, 128, 128, 128}}};
    constexpr SDL_Color WHITE{255, 255, 255, 255};
    const CopyKind kind = scaled ? CopyKind::Scaled : CopyKind::AtSize;
    // Every texture first, then the copies: making a twin copies the line into it, and a
    // texture's blitter is kept for the last target it was copied into.
    std::array<SDL_Texture*, WAYS.size()> textures{};
    std::array<SDL_Texture*, WAYS.size()> intoScratch{};
    std::array<SDL_Texture*, WAYS.size()> scratches{};
    const SDL_Point room = ScratchRoom(line.width, line.height, SDL_Rect{0, 0, line.width, line.height});
    for (std::size_t i = 0; i < WAYS.size(); ++i) {
        const int blitter = BlitterOf(SDL_BLENDMODE_BLEND, WAYS[i]);
        textures[i] = _copies->For(line.texture, kind, blitter);
        if (scaled) {
            intoScratch[i] = _copies->For(line.texture, CopyKind::ScaledIntoScratch, blitter);
            scratches[i] = _scratches->Get(format, blitter, room.x, room.y);
        }
    }
    const SDL_Rect clear{line.clearX, line.clearY, 1, 1};
    const SDL_Rect pixel{0, 0, 1, 1};
    const SDL_Rect block{0, 0, 2, 2};  // scaled
    for (std::size_t i = 0; i < WAYS.size(); ++i) {
        Modulate(textures[i], WAYS[i], SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(_renderer, textures[i], &clear, scaled ? &block : &pixel);
        Unmodulate(textures[i]);
        if (scratches[i] == nullptr) continue;
        {
            const DrawingInto into(_renderer, scratches[i]);
            if (!into.switched()) continue;
            Modulate(intoScratch[i], WHITE, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(_renderer, intoScratch[i], &clear, &block);
            Unmodulate(intoScratch[i]);
        }
        Modulate(scratches[i], WAYS[i], SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(_renderer, scratches[i], &pixel, &pixel);
        Unmodulate(scratches[i]);
    }
}

void SdlDrawer::Modulate(SDL_Texture* texture, const SDL_Color& colour, SDL_BlendMode blend) {
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture, colour.a);
    SDL_SetTextureBlendMode(texture, blend);
}

void SdlDrawer::Unmodulate(SDL_Texture* texture) {
    // Triangles drawn with the texture later take their colour from their vertices alone.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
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
        const long long renderedBefore = _texts->rendered();
        const TextTexture* line = _texts->Get(part, static_cast<int>(pixels), growth, error);
        if (!line) {
            if (!error.empty() && !_textFailureLogged) {
                _textFailureLogged = true;
                log::PlatformError("drawing the text \"" + text.text + "\" failed: " + error);
            }
            return;
        }
        // Rendered larger for a size that grows, it is drawn scaled to the size asked for.
        const float scale = static_cast<float>(pixels) / static_cast<float>(line->pixels);
        _pieces.push_back({line, colour, static_cast<float>(line->width) * scale,
                           static_cast<float>(line->height) * scale, _texts->rendered() != renderedBefore});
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
        // A line rendered larger than it is drawn (a growing figure) is drawn scaled all its show;
        // one first shown faded out is shown later.
        if (piece.rendered && _software && _outputKnown) {
            GiveFirstCopies(*piece.line, piece.width != static_cast<float>(piece.line->width) ||
                                             piece.height != static_cast<float>(piece.line->height));
        }
        if (ToSdl(piece.colour).a > 0) {  // one faded out still holds its place
            CopyText(piece, SDL_FRect{left, anchor.y - piece.height * 0.5f, piece.width, piece.height});
        }
        left += piece.width;
    }
}

void SdlDrawer::CopyText(const Piece& piece, const SDL_FRect& where) {
    const SDL_Color c = ToSdl(piece.colour);
    SDL_Texture* texture = piece.line->texture;
    if (!_software || !_outputKnown) {
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_RenderCopyF(_renderer, texture, nullptr, &where);
        return;
    }
    // A software renderer copies to whole pixels, truncating the position and the size: the same
    // pixels as the copy at `where`, through the twins and scratch textures that keep it from
    // allocating.
    const CachedPicture line{texture, piece.line->width, piece.line->height, false};
    RectCopy rect;
    rect.destination = {static_cast<int>(where.x), static_cast<int>(where.y), static_cast<int>(where.w),
                        static_cast<int>(where.h)};
    rect.colour = c;
    Copy(rect, SDL_Rect{0, 0, line.width, line.height}, &line);
}

}  // namespace engine
