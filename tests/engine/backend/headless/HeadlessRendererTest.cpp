/*
 * Checks that the headless renderer keeps what was last presented. A draw list is built from a
 * world and presented, then rebuilt after the object is gone; the renderer must still show the old
 * frame until the next Present.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/BuildDrawList.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

TEST(HeadlessRenderer, KeepsTheLastFrameAndItsCamera) {
    World world;
    GameObject& bg = GameObject::Create("Bg");
    bg.AddComponent<SpriteRenderer>().SetSortingOrder(10);

    HeadlessRenderer renderer;
    DrawList frame;
    BuildDrawList(world, frame);
    renderer.Present(frame, CameraView{{1.0f, 2.0f}, 4.0f, {}});

    GameObject::Destroy(bg);
    // The destroyed object leaves the world at the end of the frame, so the list rebuilt below has
    // no items.
    world.EndFrame();
    BuildDrawList(world, frame);  // the next frame is empty; what was presented stays
    ASSERT_EQ(renderer.lastFrame().size(), 1u);
    EXPECT_EQ(renderer.lastFrame().items()[0].source, "Bg");
    EXPECT_EQ(renderer.lastCamera().position, (Vec2{1.0f, 2.0f}));
    EXPECT_EQ(renderer.framesPresented(), 1);

    renderer.Present(frame, CameraView{});
    EXPECT_TRUE(renderer.lastFrame().empty());
    EXPECT_EQ(renderer.framesPresented(), 2);
}

}  // namespace
}  // namespace engine
