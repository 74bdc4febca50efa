/*
 * Turns an attachment's shape fields into a flat list of triangles, three points each with no
 * index buffer. BuildAttachmentMesh checks the fields and picks the builder: circles and capsules
 * become an outline cut into a fan, polygons go through TriangulatePolygon, and regions become two
 * triangles with one texture coordinate per point. The builders do no checks of their own, so they
 * rely on that validation having run first.
 */
#include "engine/anim/AttachmentMesh.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/anim/Triangulate.h"

namespace engine {
namespace {

// Round shapes are cut into this many pieces per full turn: smooth at the sizes the stage
// shows (a head is a few dozen pixels across) and cheap for the software renderer.
constexpr int SEGMENTS_PER_TURN = 32;

Vec2 OnCircle(Vec2 centre, float radius, float radians) {
    return {centre.x + radius * std::cos(radians), centre.y + radius * std::sin(radians)};
}

// A convex outline becomes a fan around `centre`.
void Fan(Vec2 centre, const std::vector<Vec2>& outline, std::vector<Vec2>& out) {
    // The modulo joins the last outline point back to the first, so n points give n triangles; a
    // circle's 32 points become 96 entries in the list.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        out.insert(out.end(), {centre, outline[i], outline[(i + 1) % outline.size()]});
    }
}

void Circle(AttachmentData& a) {
    std::vector<Vec2> outline;
    for (int i = 0; i < SEGMENTS_PER_TURN; ++i) {
        outline.push_back(OnCircle({}, a.radius, 2.0f * std::numbers::pi_v<float> * i / SEGMENTS_PER_TURN));
    }
    Fan({}, outline, a.triangles);
}

// A limb: a bar from the origin to (length, 0) with round ends of `radius`.
void Capsule(AttachmentData& a) {
    constexpr int half = SEGMENTS_PER_TURN / 2;
    const float pi = std::numbers::pi_v<float>;
    std::vector<Vec2> outline;
    // Both ends of each half turn are included, so each arc has 17 points. The first runs from
    // (length, -radius) round to (length, radius), the second from (0, radius) back to (0,
    // -radius); the fan's edges between the arcs form the straight sides. Multiplying by pi before
    // dividing keeps the step in floating point, where i / half alone would be integer division.
    for (int i = 0; i <= half; ++i) {
        outline.push_back(OnCircle({a.length, 0.0f}, a.radius, -0.5f * pi + pi * i / half));
    }
    for (int i = 0; i <= half; ++i) {
        outline.push_back(OnCircle({}, a.radius, 0.5f * pi + pi * i / half));
    }
    Fan({a.length * 0.5f, 0.0f}, outline, a.triangles);
}

void Region(AttachmentData& a) {
    const float hw = a.size.x * 0.5f;
    const float hh = a.size.y * 0.5f;
    // The top has the larger y but takes uvMin.y, so v grows downwards while y grows upwards.
    // These corners also wind the opposite way to the circle and capsule fans.
    const Vec2 tl{-hw, hh}, tr{hw, hh}, br{hw, -hh}, bl{-hw, -hh};
    a.triangles = {tl, tr, br, tl, br, bl};
    const Vec2 uvTl = a.uvMin, uvTr{a.uvMax.x, a.uvMin.y}, uvBr = a.uvMax, uvBl{a.uvMin.x, a.uvMax.y};
    a.uvs = {uvTl, uvTr, uvBr, uvTl, uvBr, uvBl};
}

}  // namespace

bool BuildAttachmentMesh(AttachmentData& a, std::string& error) {
    // Cleared before any check, so a rebuild never appends to the old mesh and a refused shape is
    // left with no triangles.
    a.triangles.clear();
    a.uvs.clear();
    switch (a.kind) {
        case AttachmentKind::Circle:
            // Written as a negated comparison so that a NaN radius is refused too.
            if (!(a.radius > 0.0f)) {
                error = "radius must be greater than 0";
                return false;
            }
            Circle(a);
            return true;
        case AttachmentKind::Capsule:
            if (!(a.radius > 0.0f) || a.length < 0.0f) {
                error = "a capsule needs a radius greater than 0 and a length of 0 or more";
                return false;
            }
            Capsule(a);
            return true;
        case AttachmentKind::Polygon: {
            std::vector<int> indices;
            if (!TriangulatePolygon(a.vertices, indices)) {
                error = "the polygon needs at least three corners, some area, and edges that do not cross";
                return false;
            }
            for (const int i : indices) {
                a.triangles.push_back(a.vertices[static_cast<std::size_t>(i)]);
            }
            return true;
        }
        case AttachmentKind::Region:
            if (!(a.size.x > 0.0f) || !(a.size.y > 0.0f)) {
                error = "width and height must be greater than 0";
                return false;
            }
            Region(a);
            return true;
    }
    error = "unknown attachment kind";
    return false;
}

}  // namespace engine
