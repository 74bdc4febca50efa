/*
 * Pins down which lifecycle hooks a component hears, and in what order, as its object is created,
 * activated, disabled, updated, destroyed or carried over a scene load. Recorder components append
 * each hook to a log shared by the test, and the test compares the whole log, so an extra or
 * misplaced call fails too. Frames are driven by hand through StepFrame, or by EndFrame alone
 * where only destruction or a scene load matters. Each test constructs its World before creating
 * objects, since GameObject::Create is not handed one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Records every hook it hears, prefixed with its tag.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& log, std::string tag) : _log(log), _tag(std::move(tag)) {}
    // Runs after the ".Update" entry is written, so whatever it triggers is logged behind that
    // entry.
    std::function<void()> onUpdate;

protected:
    void Awake() override { _log.push_back(_tag + ".Awake"); }
    void OnEnable() override { _log.push_back(_tag + ".OnEnable"); }
    void Start() override { _log.push_back(_tag + ".Start"); }
    void Update() override {
        _log.push_back(_tag + ".Update");
        if (onUpdate) {
            onUpdate();
        }
    }
    void LateUpdate() override { _log.push_back(_tag + ".LateUpdate"); }
    void OnDisable() override { _log.push_back(_tag + ".OnDisable"); }
    void OnDestroy() override { _log.push_back(_tag + ".OnDestroy"); }
    void OnApplicationPause(bool paused) override { _log.push_back(_tag + (paused ? ".Pause" : ".Resume")); }

private:
    // Held by reference so that recorders on different objects write into one sequence, which is
    // what lets a test check the order between objects.
    std::vector<std::string>& _log;
    std::string _tag;
};

// One whole frame in the order the hooks depend on: the clock moves first, starts and updates come
// before late updates, and destruction and scene loads wait for EndFrame.
void StepFrame(World& world) {
    world.time().Advance(1.0f / 60.0f);
    world.RunStartsAndUpdates();
    world.RunLateUpdates();
    world.EndFrame();
}

using Log = std::vector<std::string>;

TEST(Lifecycle, HooksRunInOrderOverFramesAndDestruction) {
    Log log;  // outlives the world: teardown writes into it
    World world;
    GameObject& go = GameObject::Create("hero");
    go.AddComponent<Recorder>(log, "a");
    // Both hooks have already run when AddComponent returns; Start waits for the first frame.
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable"}));

    StepFrame(world);
    StepFrame(world);
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update",
                        "a.LateUpdate"}));

    log.clear();
    GameObject::Destroy(go);
    EXPECT_TRUE(log.empty()) << "destruction waits for the end of the frame";
    EXPECT_EQ(world.rootCount(), 1u);
    StepFrame(world);
    // The doomed object still gets the full frame it was destroyed in, and only then its OnDisable
    // and OnDestroy.
    EXPECT_EQ(log, (Log{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(world.rootCount(), 0u);
}

TEST(Lifecycle, InactiveObjectDefersAwakeUntilActivated) {
    Log log;  // outlives the world: teardown writes into it
    World world;
    GameObject& parent = GameObject::Create("parent");
    // The child is active itself, but its parent is not, and that alone holds back its Awake.
    parent.SetActive(false);
    GameObject& child = GameObject::Create("child", &parent);
    child.AddComponent<Recorder>(log, "c");
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    StepFrame(world);
    EXPECT_TRUE(log.empty()) << "inactive components get no updates";

    parent.SetActive(true);
    // Activation runs the deferred hooks inside SetActive, with no frame needed. Start is absent
    // because no frame is stepped afterwards.
    EXPECT_EQ(log, (Log{"c.Awake", "c.OnEnable"}));
    parent.SetActive(false);
    EXPECT_EQ(log.back(), "c.OnDisable");
}

TEST(Lifecycle, DisabledComponentSkipsUpdatesButKeepsAwake) {
    Log log;  // outlives the world: teardown writes into it
    World world;
    GameObject& go = GameObject::Create("go");
    auto& r = go.AddComponent<Recorder>(log, "r");
    // Disabled before its first frame, so Start has not run yet. It is not lost: it comes in the
    // first frame after enabling, while Awake is not repeated.
    r.SetEnabled(false);
    StepFrame(world);
    EXPECT_EQ(log, (Log{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    r.SetEnabled(true);
    StepFrame(world);
    EXPECT_EQ(log, (Log{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable", "r.Start", "r.Update",
                        "r.LateUpdate"}));
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    Log log;  // outlives the world: teardown writes into it
    World world;
    GameObject& go = GameObject::Create("spawner");
    auto& spawner = go.AddComponent<Recorder>(log, "s");
    // Limits the spawning to one foe, as the hook runs again in the second frame.
    bool spawned = false;
    spawner.onUpdate = [&] {
        if (!spawned) {
            spawned = true;
            GameObject::Create("foe").AddComponent<Recorder>(log, "f");
        }
    };
    StepFrame(world);
    // The foe wakes in the middle of the spawner's Update, yet gets neither Start nor LateUpdate
    // in this frame. Both come in the next one, Start just ahead of its first Update.
    EXPECT_EQ(log, (Log{"s.Awake", "s.OnEnable", "s.Start", "s.Update", "f.Awake", "f.OnEnable",
                        "s.LateUpdate"}));
    log.clear();
    StepFrame(world);
    EXPECT_EQ(log, (Log{"s.Update", "f.Start", "f.Update", "s.LateUpdate", "f.LateUpdate"}));
}

TEST(Lifecycle, DestroyingParentAndChildInOneFrameFreesBothOnce) {
    Log log;  // outlives the world: teardown writes into it
    World world;
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent);
    parent.AddComponent<Recorder>(log, "p");
    child.AddComponent<Recorder>(log, "c");
    log.clear();
    GameObject::Destroy(child);
    GameObject::Destroy(parent);
    // A second request for the same object must not free it twice or repeat its hooks.
    GameObject::Destroy(parent);
    world.EndFrame();
    // Everything is disabled before anything is destroyed, parent ahead of child, even though the
    // child's destruction was asked for first. Each hook appears once, although the child is
    // reached both by its own request and through its parent.
    EXPECT_EQ(log, (Log{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_EQ(world.rootCount(), 0u);
}

TEST(Lifecycle, OnDestroyMayDestroyOthersInTheSameEndOfFrame) {
    Log log;  // outlives the world: teardown writes into it
    World world;
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    b.AddComponent<Recorder>(log, "b");
    struct DestroysOther : Component {
        GameObject* other = nullptr;
        // Runs inside EndFrame, so it adds a destruction while destructions are already being
        // carried out.
        void OnDestroy() override { GameObject::Destroy(*other); }
    };
    a.AddComponent<DestroysOther>().other = &b;
    log.clear();
    GameObject::Destroy(a);
    world.EndFrame();
    // One EndFrame is enough for both, so requests made during teardown are handled in the same
    // call and not left for the next frame.
    EXPECT_EQ(log, (Log{"b.OnDisable", "b.OnDestroy"}));
    EXPECT_EQ(world.rootCount(), 0u);
}

TEST(Lifecycle, SceneLoadKeepsPersistentRootsAndRunsBuilder) {
    Log log;  // outlives the world: teardown writes into it
    World world;
    world.RegisterScene("Loading", [&] { GameObject::Create("loader").AddComponent<Recorder>(log, "l"); });
    world.RegisterScene("Game", [&] { GameObject::Create("stage").AddComponent<Recorder>(log, "s"); });
    ASSERT_TRUE(world.LoadSceneImmediately("Loading"));
    // Created after the first load, so without DontDestroyOnLoad it would go with the scene when
    // the next one is loaded.
    GameObject& keeper = GameObject::Create("GameManager");
    keeper.AddComponent<Recorder>(log, "k");
    world.DontDestroyOnLoad(keeper);
    log.clear();

    ASSERT_TRUE(world.LoadScene("Game"));
    EXPECT_EQ(world.activeSceneName(), "Loading") << "the load waits for the end of the frame";
    world.EndFrame();
    // The old scene is torn down before the new builder runs. The keeper has a recorder too, so
    // the missing "k" entries show that it heard nothing of the change.
    EXPECT_EQ(log, (Log{"l.OnDisable", "l.OnDestroy", "s.Awake", "s.OnEnable"}));
    EXPECT_EQ(world.activeSceneName(), "Game");
    EXPECT_NE(world.FindRoot("GameManager"), nullptr);
    EXPECT_EQ(world.FindRoot("loader"), nullptr);
    // No scene is registered under this name, so the request is refused with false.
    EXPECT_FALSE(world.LoadScene("Nowhere"));
}

TEST(Lifecycle, ApplicationPauseReachesLiveComponentsOnly) {
    Log log;  // outlives the world: teardown writes into it
    World world;
    GameObject::Create("on").AddComponent<Recorder>(log, "on");
    GameObject& off = GameObject::Create("off");
    off.AddComponent<Recorder>(log, "off");
    // Its recorder was awake and enabled before this, so it is being inactive now that keeps the
    // pause from it.
    off.SetActive(false);
    log.clear();
    world.SendApplicationPause(true);
    world.SendApplicationPause(false);
    EXPECT_EQ(log, (Log{"on.Pause", "on.Resume"}));
}

TEST(Lifecycle, WorldTeardownDestroysEverything) {
    Log log;
    {
        // The inner scope ends the world while the log is still alive to be read.
        World world;
        GameObject& root = GameObject::Create("root");
        // Only the leaf records, which shows that teardown reaches children and not just roots.
        GameObject::Create("leaf", &root).AddComponent<Recorder>(log, "leaf");
        log.clear();
    }
    EXPECT_EQ(log, (Log{"leaf.OnDisable", "leaf.OnDestroy"}));
}

}  // namespace
}  // namespace engine
