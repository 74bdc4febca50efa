/*
 * Recognises two textured triangles that amount to an upright rectangle, so that they can be drawn
 * as a plain rectangle copy. AsRectCopy checks the six vertices and yields the destination in
 * whole pixels, the range of picture coordinates, the mirroring and the colour. SourceTexels then
 * turns that range into whole texels for a picture of a given size, or refuses when rounding would
 * show.
 */
#include "engine/backend/sdl/RectCopy.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Positions and picture coordinates closer than this are one.
constexpr float SAME = 1e-3f;

bool Near(float a, float b) { return std::fabs(a - b) <= SAME; }

bool SameColour(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return Near(a.position.x, b.position.x) && Near(a.position.y, b.position.y) && Near(a.tex_coord.x, b.tex_coord.x) &&
           Near(a.tex_coord.y, b.tex_coord.y) && SameColour(a.color, b.color);
}

// A pixel is covered when its centre is: from the edge rounded half down.
int Edge(float at) { return static_cast<int>(std::ceil(at - 0.5f)); }

}  // namespace

// Expects the triangles 0-1-2 and 3-4-5 to share the edge from vertex 0 to vertex 2, repeated as 3
// and 4; vertices 0, 1, 2 and 5 are then the four corners. On false, `out` is untouched.
bool AsRectCopy(const SDL_Vertex* v, int count, RectCopy& out) {
    if (count != 6 || !SameVertex(v[0], v[3]) || !SameVertex(v[2], v[4])) return false;
    for (int i = 1; i < 6; ++i) {
        if (!SameColour(v[i].color, v[0].color)) return false;
    }
    const SDL_Vertex* corners[4] = {&v[0], &v[1], &v[2], &v[5]};
    float left = v[0].position.x, right = left, top = v[0].position.y, bottom = top;
    for (const SDL_Vertex* c : corners) {
        left = std::min(left, c->position.x);
        right = std::max(right, c->position.x);
        top = std::min(top, c->position.y);
        bottom = std::max(bottom, c->position.y);
    }
    if (right - left <= SAME || bottom - top <= SAME) return false;
    // Every corner at one of the four, and the picture coordinate following its x and y alone.
    const SDL_FPoint* uvAt[2][2] = {{nullptr, nullptr}, {nullptr, nullptr}};  // [right?][bottom?]
    for (const SDL_Vertex* c : corners) {
        const bool atLeft = Near(c->position.x, left);
        const bool atTop = Near(c->position.y, top);
        // Equal answers mean the corner is near neither side, as in a rotated quad, or near both,
        // as in one too thin to tell them apart.
        if (atLeft == Near(c->position.x, right) || atTop == Near(c->position.y, bottom)) return false;
        const SDL_FPoint*& slot = uvAt[atLeft ? 0 : 1][atTop ? 0 : 1];
        // Four corners without a shared slot fill all four, so the pointers read below cannot be
        // null.
        if (slot != nullptr) return false;
        slot = &c->tex_coord;
    }
    const SDL_FPoint& tl = *uvAt[0][0];
    const SDL_FPoint& tr = *uvAt[1][0];
    const SDL_FPoint& bl = *uvAt[0][1];
    const SDL_FPoint& br = *uvAt[1][1];
    // Refuses pictures that are turned or sheared within the rectangle; mirrored ones pass.
    if (!Near(tl.x, bl.x) || !Near(tr.x, br.x) || !Near(tl.y, tr.y) || !Near(bl.y, br.y)) return false;

    // Edges are rounded, not sizes, so rectangles sharing an edge neither overlap nor leave a gap.
    // From 10.4 to 20.6 covers pixels 10 to 20, a width of 11. A side that crosses no pixel centre
    // comes out as 0.
    out.destination = {Edge(left), Edge(top), Edge(right) - Edge(left), Edge(bottom) - Edge(top)};
    out.uvMin = {std::min(tl.x, tr.x), std::min(tl.y, bl.y)};
    out.uvMax = {std::max(tl.x, tr.x), std::max(tl.y, bl.y)};
    // uvMin and uvMax are sorted and lose the direction, which the flip keeps.
    out.flip = static_cast<SDL_RendererFlip>((tl.x > tr.x ? SDL_FLIP_HORIZONTAL : 0) |
                                             (tl.y > bl.y ? SDL_FLIP_VERTICAL : 0));
    out.colour = v[0].color;
    return true;
}

// Both axes must pass; on false `out` may be partly written and must not be used.
bool SourceTexels(const RectCopy& rect, int width, int height, SDL_Rect& out) {
    const auto texels = [](float from, float to, int size, int pixels, int& start, int& length) {
        const float a = from * static_cast<float>(size);
        const float b = to * static_cast<float>(size);
        start = static_cast<int>(std::lround(a));
        length = static_cast<int>(std::lround(b)) - start;
        // A positive length also means that b is greater than a, so the division below is sound.
        if (start < 0 || length <= 0 || start + length > size) return false;
        const float pixelsPerTexel = static_cast<float>(pixels) / (b - a);
        const float moved = std::max(std::fabs(a - static_cast<float>(start)),
                                     std::fabs(b - static_cast<float>(start + length)));
        // Rounding may shift the picture by less than half a destination pixel. Texels 16.2 to
        // 32.2 become 16 to 32, moved by 0.2: over 32 pixels that is 0.4 and passes, over 48 it is
        // 0.6 and is refused.
        return moved * pixelsPerTexel < 0.5f;
    };
    return texels(rect.uvMin.x, rect.uvMax.x, width, rect.destination.w, out.x, out.w) &&
           texels(rect.uvMin.y, rect.uvMax.y, height, rect.destination.h, out.y, out.h);
}

}  // namespace engine
