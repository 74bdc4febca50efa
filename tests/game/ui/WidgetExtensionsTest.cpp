/*
 * Exercises the small helpers that widgets share: text and container utilities, timer commands,
 * transform resets, tag matching, stopping a physics body, greying graphics and button listeners.
 * Most tests call a helper directly and then read the outcome back from the object it was given.
 * Where game objects are needed, a world, a UI test world or a headless engine is put on the stack
 * first, because GameObject::Create is not handed one. The physics and click tests also step
 * frames, since their effect shows only once the engine has run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/timer/TimerScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerInjection.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/GameExtensions.h"
#include "game/ui/widgets/GeneralExtensions.h"
#include "game/ui/widgets/PluginExtensions.h"
#include "game/ui/widgets/SceneExtensions.h"
#include "tests/engine/ui/UiTestWorld.h"
#include "tests/support/HeadlessEngine.h"

namespace flankfist {
namespace {

TEST(GeneralExtensions, ToUpperInitialRaisesOnlyTheFirstLetter) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Only the first character may change: "bUTTON" becomes "BUTTON" and not "Button", and "1st"
    // comes back as it was because a digit has no upper case.
    for (const Case c : {Case{"button", "Button"}, Case{"Button", "Button"}, Case{"bUTTON", "BUTTON"}, Case{"", ""},
                         Case{"1st", "1st"}}) {
        EXPECT_EQ(GeneralExtensions::ToUpperInitial(c.in), c.out) << c.in;
    }
}

TEST(GeneralExtensions, ArrayAddGrowsByOneAndStartsAnAbsentArray) {
    // The element type is spelled out because it cannot be deduced from nullptr.
    EXPECT_EQ(GeneralExtensions::ArrayAdd<int>(nullptr, 7), std::vector<int>{7});
    const std::vector<int> empty;
    EXPECT_EQ(GeneralExtensions::ArrayAdd(&empty, 7), std::vector<int>{7});
    const std::vector<int> two{1, 2};
    EXPECT_EQ(GeneralExtensions::ArrayAdd(&two, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(two.size(), 2u) << "the input is left as it was";
}

TEST(GeneralExtensions, AbsentThingsAreReportedAndCreatedOnDemand) {
    const std::vector<int> one{1};
    EXPECT_TRUE(GeneralExtensions::IsArrayNullOrEmpty<int>(nullptr));
    const std::vector<int> none;
    EXPECT_TRUE(GeneralExtensions::IsListNullOrEmpty(&none));
    EXPECT_TRUE(GeneralExtensions::IsListNullOrEmpty<std::vector<int>>(nullptr));
    EXPECT_FALSE(GeneralExtensions::IsArrayNullOrEmpty(&one));

    // The optional starts without a map. The first call has to create one and the second has to
    // return that same one; a map made anew each time would hold only "b" and have size 1.
    std::optional<std::map<std::string, int>> map;
    GeneralExtensions::InitDictionary(map)["a"] = 1;
    GeneralExtensions::InitDictionary(map)["b"] = 2;
    EXPECT_EQ(map->size(), 2u) << "an existing dictionary is kept";

    int heard = 0;
    std::function<void(int, int)> add = [&](int a, int b) { heard = a + b; };
    // The result tells whether there was a function to run. An empty std::function throws when
    // called, so the helpers must test it first and return false.
    EXPECT_TRUE(GeneralExtensions::InvokeGracefully(add, 2, 3));
    EXPECT_EQ(heard, 5);
    EXPECT_FALSE(GeneralExtensions::InvokeGracefully(std::function<void(int, int)>(), 2, 3));
    EXPECT_FALSE(SceneExtensions::InvokeGracefully(std::function<void()>()));
    // 9 differs from the 5 left by the earlier call, so the check below proves that this function
    // ran.
    EXPECT_TRUE(SceneExtensions::InvokeGracefully(std::function<void(int)>([&](int v) { heard = v; }), 9));
    EXPECT_EQ(heard, 9);
}

TEST(PluginExtensions, TimerCommandsActOnlyInTheirStateAndThenComplete) {
    engine::TimerScheduler scheduler;
    // Shared by all the commands below. Pause, resume and cancel take effect once each, which
    // makes 3; a refused command must not run its completion, so the count stays at 3 to the end.
    int completions = 0;
    const auto done = [&] { ++completions; };
    // Nothing here advances the scheduler, so the timer changes state only through the commands
    // and never by running out.
    const engine::TimerHandle timer = scheduler.Schedule(1.0f, [] {});

    EXPECT_FALSE(PluginExtensions::ResumeGracefully(timer, done)) << "not paused";
    EXPECT_TRUE(PluginExtensions::PauseGracefully(timer, done));
    EXPECT_TRUE(scheduler.IsPaused(timer));
    EXPECT_TRUE(PluginExtensions::ResumeGracefully(timer, done));
    EXPECT_FALSE(scheduler.IsPaused(timer));
    EXPECT_TRUE(PluginExtensions::CancelGracefully(timer, done));
    EXPECT_FALSE(scheduler.IsActive(timer));
    EXPECT_EQ(completions, 3);

    // The handle is kept after its timer is gone, so a command has to cope with a stale handle as
    // well as with a default-made one.
    EXPECT_FALSE(PluginExtensions::CancelGracefully(timer, done)) << "already cancelled";
    EXPECT_FALSE(PluginExtensions::PauseGracefully(engine::TimerHandle{}, done)) << "no timer";
    EXPECT_EQ(completions, 3);
}

TEST(SceneExtensions, OriginAndStretchResetTheTransform) {
    engine::World world;
    engine::GameObject& object = engine::GameObject::Create("Panel");
    // Position, rotation and scale all start away from the expected values, so a reset that missed
    // one of them would be noticed.
    object.transform().SetLocalPosition({3, 4, 5});
    object.transform().SetLocalRotation(30);
    object.transform().SetLocalScale({2, 2, 2});
    SceneExtensions::SetTransformOrigin(object.transform(), {1, 0, 0});
    EXPECT_EQ(object.transform().localPosition(), (engine::Vec3{1, 0, 0}));
    EXPECT_EQ(object.transform().localRotation(), 0.0f);
    EXPECT_EQ(object.transform().localScale(), (engine::Vec3{1, 1, 1}));

    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    // Both corners start with non-zero offsets, so the checks fail unless the helper clears the
    // two of them.
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-30, -40});
    SceneExtensions::SetUIStretch(rect);
    EXPECT_EQ(rect.offsetMin(), (engine::Vec2{0, 0}));
    EXPECT_EQ(rect.offsetMax(), (engine::Vec2{0, 0}));
}

TEST(SceneExtensions, CompareTagsWithOrNeedsTheObjectAndAnyOneOfTheTags) {
    engine::World world;
    engine::GameObject& foe = engine::GameObject::Create("Enemy_1");
    foe.SetTag("Enemy");
    engine::GameObject& plain = engine::GameObject::Create("Stone");
    struct Case {
        const engine::GameObject* object;
        std::vector<std::string> tags;
        bool matches;
    };
    // One matching tag is enough wherever it stands in the list: "Enemy" is found second in the
    // first case. An empty list matches nothing, even on a tagged object, and a null object gives
    // false instead of being dereferenced.
    const Case cases[] = {
        {&foe, {"Player", "Enemy"}, true}, {&foe, {"Enemy"}, true},     {&foe, {"Player"}, false}, {&foe, {}, false},
        {&plain, {"", "Enemy"}, false},    {nullptr, {"Enemy"}, false},
    };
    for (const Case& c : cases) {
        // The last case has no object, so the name is read only when there is one.
        SCOPED_TRACE(::testing::PrintToString(c.tags) + (c.object ? " on " + c.object->name() : " on nothing"));
        EXPECT_EQ(SceneExtensions::CompareTagsWithOr(c.object, c.tags), c.matches);
    }
}

TEST(SceneExtensions, SetKinematicWithVelocityZeroStopsTheBodyEitherWay) {
    struct Case {
        bool wasKinematic;
        bool isKinematic;
        float fallAfterAFrame;  // a dynamic body starts falling from rest
    };
    const float dt = 0.1f;
    // The expected fall comes from one frame in which gravity changes the speed first and the new
    // speed then moves the body: -9.81 * 0.1 = -0.981, times 0.1 again = -0.0981. A body that ends
    // up kinematic does not fall, whatever it was before.
    for (const Case c : {Case{false, true, 0.0f}, Case{true, false, -9.81f * dt * dt}, Case{true, true, 0.0f},
                         Case{false, false, -9.81f * dt * dt}}) {
        SCOPED_TRACE(::testing::Message() << "kinematic " << c.wasKinematic << " -> " << c.isKinematic);
        testsupport::HeadlessEngine engine(dt);
        auto& body = engine::GameObject::Create("Crate").AddComponent<engine::Rigidbody2D>();
        body.SetKinematic(c.wasKinematic);
        body.SetVelocity({3, 4});
        // Lets the body live through a frame with its old velocity. The position is read
        // afterwards, so movement from this frame does not count towards the fall.
        engine.Step();
        const engine::Vec3 before = body.transform().position();
        SceneExtensions::SetKinematicWithVelocityZero(body, c.isKinematic);
        EXPECT_EQ(body.isKinematic(), c.isKinematic);
        EXPECT_EQ(body.velocity(), (engine::Vec2{0, 0}));
        engine.Step();
        // Sideways the body must not move at all, so x is compared exactly; y allows for rounding
        // in the fall.
        EXPECT_EQ(body.transform().position().x, before.x);
        EXPECT_NEAR(body.transform().position().y - before.y, c.fallAfterAFrame, 1e-5f);
    }
}

TEST(GameExtensions, GraphicGreyReachesInactiveChildrenAndComesBack) {
    engine::World world;
    engine::GameObject& root = engine::GameObject::Create("Entry");
    auto& picture = root.AddComponent<engine::Image>();
    engine::GameObject& hidden = engine::GameObject::Create("Hidden", &root);
    // The caption sits on an inactive object and the backdrop on a child of it, so a search
    // through active objects alone would miss both.
    hidden.SetActive(false);
    auto& caption = hidden.AddComponent<engine::Text>();
    auto& backdrop = engine::GameObject::Create("Backdrop", &hidden).AddComponent<engine::RawImage>();

    // The flag is the opposite of grey: false turns the grey look on and true takes it off.
    GameExtensions::SetGraphicGray(root, false);
    EXPECT_TRUE(picture.grey());
    EXPECT_TRUE(caption.grey());
    EXPECT_TRUE(backdrop.grey());
    GameExtensions::SetGraphicGray(root, true);
    EXPECT_FALSE(picture.grey());
    EXPECT_FALSE(caption.grey());
    EXPECT_FALSE(backdrop.grey());

    // The helpers for a single graphic use the flag the same way round. All graphics were set back
    // just before, so the grey seen below comes from these two calls.
    GameExtensions::SetImageGray(picture, false);
    GameExtensions::SetRawImageGray(backdrop, false);
    EXPECT_TRUE(picture.grey());
    EXPECT_TRUE(backdrop.grey());
}

TEST(GameExtensions, TheListenerRunsOnEveryClickOnly) {
    engine::uitest::UiTestWorld ui;
    engine::RectTransform& box = ui.Box("Buy", nullptr, 100, 100, 200, 100);
    box.gameObject().AddComponent<engine::Image>();
    auto& button = box.gameObject().AddComponent<engine::Button>();
    int clicks = 0;
    GameExtensions::AddListenerWithSound(button, [&] { ++clicks; }, "button");
    // Both listeners sit on the same button, so each tap reaches this one too. It must not call
    // the missing action, and it adds nothing to clicks.
    GameExtensions::AddListenerWithSound(button, nullptr, "button");  // no action: only the sound
    ui.Frame();
    for (int i = 0; i < 2; ++i) {
        ui.Frame([&](engine::InputState& in) { engine::InjectTapOn(in, box.gameObject()); });
    }
    EXPECT_EQ(clicks, 2);
    // A press dragged off the button is no click.
    ui.Frame([](engine::InputState& in) {
        // The box covers 100 to 300 across and 100 to 200 down, so the press at (150, 150) lands
        // on the button and the release at (900, 900) is far outside it.
        engine::InjectDrag(in, engine::uitest::UiTestWorld::Screen(150, 150), engine::uitest::UiTestWorld::Screen(900, 900), 3);
    });
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace flankfist
