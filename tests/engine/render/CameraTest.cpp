/*
 * Checks which camera Camera::Main picks and what view it gives, then how PixelMapping turns world
 * points into pixels. Main depends on scene order, on active objects and enabled components, and
 * on the world being asked, so the tests change these one at a time and ask again. Objects are
 * made in the current World, so each test needs one alive before it calls GameObject::Create.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelMapping.h"

namespace engine {
namespace {

TEST(Camera, MainIsTheFirstActiveEnabledCameraInSceneOrder) {
    World world;
    EXPECT_EQ(Camera::Main(), nullptr);
    // Each camera before the expected one is ruled out for a different reason: this one by its
    // inactive object, the one on "Disabled" by its own switch.
    GameObject& off = GameObject::Create("Off");
    off.AddComponent<Camera>();
    off.SetActive(false);
    GameObject& rig = GameObject::Create("Rig");
    GameObject& disabledCam = GameObject::Create("Disabled", &rig);
    disabledCam.AddComponent<Camera>().SetEnabled(false);
    GameObject& main = GameObject::Create("Main Camera", &rig);
    Camera& camera = main.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &camera);
}

// The search has to look at every camera on an object, not just the first, before it goes on to
// the children. The second camera on the rig therefore wins over the child's.
TEST(Camera, MainSkipsADisabledCameraOnTheSameObject) {
    World world;
    GameObject& rig = GameObject::Create("Rig");
    rig.AddComponent<Camera>().SetEnabled(false);
    Camera& second = rig.AddComponent<Camera>();
    GameObject& child = GameObject::Create("Child", &rig);
    child.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &second);
}

// Asked again after each change of the scene, Main gives what a fresh walk of the scene gives:
// the answer it keeps between changes must follow every change that can move it.
TEST(Camera, MainFollowsEveryChangeOfTheScene) {
    World world;
    GameObject& first = GameObject::Create("First");
    Camera& a = first.AddComponent<Camera>();
    GameObject& second = GameObject::Create("Second");
    GameObject& holder = GameObject::Create("Holder", &second);
    Camera& b = holder.AddComponent<Camera>();
    Camera* c = nullptr;
    struct Row {
        const char* change;
        std::function<void()> apply;
        // The expected camera is a function because c is filled in by the rows themselves and has
        // to be read when the row runs.
        std::function<Camera*()> expected;
    };
    // The rows build on one another, so their order matters. Once First is moved under Second it
    // comes after Holder, and b leads; hiding Holder then gives a; a camera on Second itself comes
    // before those of its children, so c leads.
    const std::vector<Row> rows = {
        {"the first camera's object hidden", [&] { first.SetActive(false); }, [&] { return &b; }},
        {"shown again", [&] { first.SetActive(true); }, [&] { return &a; }},
        {"the first camera disabled", [&] { a.SetEnabled(false); }, [&] { return &b; }},
        {"enabled again", [&] { a.SetEnabled(true); }, [&] { return &a; }},
        {"the first object moved under the second", [&] { first.SetParent(&second); }, [&] { return &b; }},
        {"the second camera's parent hidden", [&] { holder.SetActive(false); }, [&] { return &a; }},
        {"a camera added before the others", [&] { c = &second.AddComponent<Camera>(); }, [&] { return c; }},
        {"the object holding them destroyed", [&] { GameObject::Destroy(second); world.EndFrame(); },
         [&]() -> Camera* { return nullptr; }},
        {"a camera on a new object", [&] { c = &GameObject::Create("Late").AddComponent<Camera>(); },
         [&] { return c; }},
    };
    for (const Row& row : rows) {
        // The answer before a change must differ from the one after it, or a stale answer would
        // pass unnoticed. This call also makes Main work out its answer just before the scene
        // changes.
        ASSERT_NE(Camera::Main(), row.expected()) << "before: " << row.change;
        row.apply();
        EXPECT_EQ(Camera::Main(), row.expected()) << row.change;
    }
}

// Asked from a hook while an object is being hidden, before its camera heard of it.
TEST(Camera, MainSkipsACameraWhoseObjectIsBeingHidden) {
    struct Asker : Component {
        Camera* seen = nullptr;
        void OnDisable() override { seen = Camera::Main(); }
    };
    World world;
    GameObject& rig = GameObject::Create("Rig");
    // The asker sits on the parent, so its OnDisable runs while the camera on the child has not
    // yet been told.
    Asker& asker = rig.AddComponent<Asker>();
    GameObject::Create("Lens", &rig).AddComponent<Camera>();
    Camera& spare = GameObject::Create("Spare").AddComponent<Camera>();
    ASSERT_NE(Camera::Main(), &spare);
    rig.SetActive(false);
    EXPECT_EQ(asker.seen, &spare);
}

// A world made after another never gets the other's answer.
TEST(Camera, MainBelongsToTheWorldAsked) {
    // Held by pointer so that this world can be destroyed before the next one is made.
    auto outer = std::make_unique<World>();
    Camera& outerCamera = GameObject::Create("Outer").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &outerCamera);
    {
        World inner;
        EXPECT_EQ(Camera::Main(), nullptr);
        Camera& innerCamera = GameObject::Create("Inner").AddComponent<Camera>();
        EXPECT_EQ(Camera::Main(), &innerCamera);
        // The inner world is the current one here, yet naming the outer world must still give the
        // outer camera.
        EXPECT_EQ(Camera::Main(*outer), &outerCamera);
    }
    EXPECT_EQ(Camera::Main(), &outerCamera);
    outer.reset();
    World next;
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(Camera, ViewTakesTheWorldPositionAndRefusesABadSize) {
    World world;
    GameObject& rig = GameObject::Create("Rig");
    rig.transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    GameObject& main = GameObject::Create("Main Camera", &rig);
    main.transform().SetLocalPosition({2.0f, 3.0f, -10.0f});
    Camera& camera = main.AddComponent<Camera>();
    EXPECT_FLOAT_EQ(camera.orthographicSize(), 9.6f);
    // A size of zero is refused and the earlier one stays in force.
    camera.SetOrthographicSize(0.0f);
    EXPECT_FLOAT_EQ(camera.orthographicSize(), 9.6f);
    camera.SetOrthographicSize(5.0f);
    const CameraView view = camera.view();
    // The parent's 1 and the local 2 add up to x = 3, while y is 3 from the camera's object alone;
    // the depth of -10 does not appear in the view.
    EXPECT_EQ(view.position, (Vec2{3.0f, 3.0f}));
    EXPECT_FLOAT_EQ(view.orthographicSize, 5.0f);

    // A shake moves the picture, never the camera's object.
    camera.SetShakeOffset({0.25f, -0.5f});
    EXPECT_EQ(camera.view().position, (Vec2{3.25f, 2.5f}));
    EXPECT_EQ(main.transform().position().x, 3.0f);
}

TEST(PixelMapping, PortraitStageIsTenPointEightUnitsAcross) {
    const CameraView camera{{2.0f, 1.0f}, 9.6f, {}};
    const PixelMapping map(camera, 1080, 1920);
    // The orthographic size is half the visible height, so 1920 pixels cover 2 * 9.6 = 19.2 units,
    // which is 100 pixels per unit and 1080 / 100 = 10.8 units across.
    EXPECT_FLOAT_EQ(map.pixelsPerUnit(), 100.0f);
    struct Row {
        Vec2 world;
        Vec2 pixels;
    };
    // World y grows upwards and pixel y downwards. For the top-right corner, 7.4 - 2 = 5.4 units
    // give 540 + 540 = 1080, and 10.6 - 1 = 9.6 units up give 960 - 960 = 0.
    for (const Row row : {Row{{2.0f, 1.0f}, {540.0f, 960.0f}},   // camera position: the centre
                          Row{{-3.4f, 1.0f}, {0.0f, 960.0f}},   // 5.4 units to the left: left edge
                          Row{{7.4f, 10.6f}, {1080.0f, 0.0f}},  // top-right corner
                          Row{{2.0f, -8.6f}, {540.0f, 1920.0f}}}) {
        const Vec2 p = map.ToPixels(row.world);
        // Values such as 7.4 and 9.6 are not exact in floating point, so a thousandth of a pixel
        // is allowed.
        EXPECT_NEAR(p.x, row.pixels.x, 1e-3f);
        EXPECT_NEAR(p.y, row.pixels.y, 1e-3f);
    }
}

}  // namespace
}  // namespace engine
