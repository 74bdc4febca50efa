/*
 * Cuts polygons into triangles and checks that a valid outline yields triangles whose areas add up
 * to its own, in either winding direction. Outlines that cross themselves, have no area or have
 * too few corners must be refused with no indices left behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/anim/Triangulate.h"
#include "tests/support/CaseNames.h"

namespace engine {
namespace {

// Half the cross product of two edges. The absolute value makes the winding of a triangle
// irrelevant to the sum.
float TriangleArea(Vec2 a, Vec2 b, Vec2 c) {
    return std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
}

struct Outline {
    const char* what;
    std::vector<Vec2> corners;
    bool ok;
    float area;  // of the polygon, which the triangles must cover exactly

    friend void PrintTo(const Outline& c, std::ostream* os) { *os << c.what; }
};

class Triangulation : public ::testing::TestWithParam<Outline> {};

TEST_P(Triangulation, CoversThePolygonOrRefusesIt) {
    const Outline& o = GetParam();
    std::vector<int> indices;
    ASSERT_EQ(TriangulatePolygon(o.corners, indices), o.ok);
    if (!o.ok) {
        EXPECT_TRUE(indices.empty());
        return;
    }
    ASSERT_EQ(indices.size() % 3, 0u);
    float total = 0.0f;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        // Indices refer to the outline's own corners, so no new points are made.
        total += TriangleArea(o.corners[indices[i]], o.corners[indices[i + 1]], o.corners[indices[i + 2]]);
    }
    EXPECT_NEAR(total, o.area, 1e-4f);
}

// The L is a 2 by 2 square without a 1 by 1 corner: 4 - 1 = 3.
INSTANTIATE_TEST_SUITE_P(
    Table, Triangulation,
    ::testing::Values(Outline{"square_ccw", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true, 1.0f},
                      Outline{"square_cw", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, true, 1.0f},
                      // An L: a concave corner that a fan would get wrong.
                      Outline{"concave_l", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, true, 3.0f},
                      Outline{"collinear_corner", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}}, true, 2.0f},
                      Outline{"bow_tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, false, 0.0f},
                      Outline{"flat", {{0, 0}, {1, 0}, {2, 0}}, false, 0.0f},
                      Outline{"two_corners", {{0, 0}, {1, 0}}, false, 0.0f}),
    testsupport::NamedBy(&Outline::what));

}  // namespace
}  // namespace engine
