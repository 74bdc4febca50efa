#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

// What the per-frame passes visit: only components whose class has the work, only while live,
// in the order they were added, with the lists trimmed at the end of the frame.
namespace engine {
namespace {

using Log = std::vector<std::string>;

void StepFrame(World& world) {
    world.time().Advance(1.0f / 60.0f);
    world.RunStartsAndUpdates();
    world.RunLateUpdates();
    world.EndFrame();
}

// Has every hook; `onUpdate` lets a test change the world in the middle of a pass.
class Busy : public Component {
public:
    Busy(Log& log, std::string tag) : _log(log), _tag(std::move(tag)) {}
    std::function<void()> onUpdate;

protected:
    void Start() override { _log.push_back(_tag + ".Start"); }
    void Update() override {
        _log.push_back(_tag + ".Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { _log.push_back(_tag + ".LateUpdate"); }

private:
    Log& _log;
    std::string _tag;
};

class Idle : public Component {};

class StartsOnly : public Component {
public:
    int starts = 0;

protected:
    void Start() override { ++starts; }
};

class LateOnly : public Component {
public:
    int lates = 0;

protected:
    void LateUpdate() override { ++lates; }
};

// Overrides Update privately, through a base that does not.
class Middle : public Component {};
class PrivatelyBusy : public Middle {
public:
    int updates = 0;

private:
    void Update() override { ++updates; }
};

TEST(FramePass, ComponentsWithoutPerFrameWorkAreNeverListed) {
    World world;
    GameObject& go = GameObject::Create("ui");
    for (int i = 0; i < 50; ++i) go.AddComponent<Idle>();
    auto& starter = go.AddComponent<StartsOnly>();
    auto& late = go.AddComponent<LateOnly>();
    auto& hidden = go.AddComponent<PrivatelyBusy>();
    EXPECT_EQ(world.updateListSize(), 3u);  // starter, late (for its start), hidden
    StepFrame(world);
    StepFrame(world);
    EXPECT_EQ(starter.starts, 1);
    EXPECT_EQ(late.lates, 2);
    EXPECT_EQ(hidden.updates, 2);
    // Started, the Start-only and LateUpdate-only components have nothing left in Update.
    EXPECT_EQ(world.updateListSize(), 1u);
    EXPECT_EQ(world.lateUpdateListSize(), 1u);
}

TEST(FramePass, ListsHoldOnlyLiveComponentsAfterTheFrame) {
    Log log;
    World world;
    GameObject& pooled = GameObject::Create("pooled");
    pooled.AddComponent<Busy>(log, "p");
    GameObject& doomed = GameObject::Create("doomed");
    doomed.AddComponent<Busy>(log, "d");
    StepFrame(world);
    EXPECT_EQ(world.updateListSize(), 2u);
    EXPECT_EQ(world.lateUpdateListSize(), 2u);

    pooled.SetActive(false);
    GameObject::Destroy(doomed);
    StepFrame(world);
    EXPECT_EQ(world.updateListSize(), 0u);
    EXPECT_EQ(world.lateUpdateListSize(), 0u);

    // Shown again, the pooled one is back in both passes and is not started twice.
    log.clear();
    pooled.SetActive(true);
    StepFrame(world);
    EXPECT_EQ(log, (Log{"p.Update", "p.LateUpdate"}));
}

TEST(FramePass, ManyBattlesOfSpawnedAndPooledObjectsLeaveTheListsFlat) {
    Log log;
    World world;
    std::vector<GameObject*> pool;
    for (int battle = 0; battle < 30; ++battle) {
        for (int i = 0; i < 20; ++i) GameObject::Create("foe").AddComponent<Busy>(log, "f");
        if (pool.size() < 5) pool.push_back(&GameObject::Create("text"));
        for (GameObject* text : pool) {
            if (text->componentCount() == 0) text->AddComponent<Busy>(log, "t");
            text->SetActive(true);
        }
        StepFrame(world);
        for (std::size_t r = world.rootCount(); r-- > 0;) {
            if (world.root(r).name() == "foe") GameObject::Destroy(world.root(r));
        }
        for (GameObject* text : pool) text->SetActive(false);
        StepFrame(world);
        ASSERT_EQ(world.updateListSize(), 0u) << "after battle " << battle;
        ASSERT_EQ(world.lateUpdateListSize(), 0u) << "after battle " << battle;
    }
}

TEST(FramePass, OrderAndMidPassChangesFollowTheOrderOfAddition) {
    Log log;
    World world;
    GameObject& first = GameObject::Create("first");
    auto& a = first.AddComponent<Busy>(log, "a");
    GameObject& second = GameObject::Create("second");
    second.AddComponent<Busy>(log, "b");
    GameObject& third = GameObject::Create("third");
    third.AddComponent<Busy>(log, "c");
    StepFrame(world);

    // During a's Update: b (behind it) is hidden and shown again, c is hidden, and a new
    // component is added, which waits for the next frame.
    second.SetActive(false);
    third.SetActive(false);
    StepFrame(world);
    a.onUpdate = [&] {
        second.SetActive(true);
        first.AddComponent<Busy>(log, "new");
        a.onUpdate = nullptr;
    };
    log.clear();
    StepFrame(world);
    EXPECT_EQ(log, (Log{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));

    log.clear();
    StepFrame(world);
    EXPECT_EQ(log, (Log{"a.Update", "b.Update", "new.Start", "new.Update", "a.LateUpdate", "b.LateUpdate",
                        "new.LateUpdate"}));

    // An object shown again before the one being visited waits for the next frame.
    GameObject& later = GameObject::Create("later");
    auto& d = later.AddComponent<Busy>(log, "d");
    StepFrame(world);
    d.onUpdate = [&] {
        third.SetActive(true);
        d.onUpdate = nullptr;
    };
    log.clear();
    StepFrame(world);
    EXPECT_EQ(log, (Log{"a.Update", "b.Update", "new.Update", "d.Update", "a.LateUpdate", "b.LateUpdate",
                        "c.LateUpdate", "new.LateUpdate", "d.LateUpdate"}));

    // Shown again after a component was added in the same pass: it lands between the pass's own
    // entries and the newcomer, behind the one being visited, so it is visited now (and so is
    // everything after it that the pass already held); the newcomer waits.
    third.SetActive(false);
    StepFrame(world);
    a.onUpdate = [&] {
        later.AddComponent<Busy>(log, "newer");
        third.SetActive(true);
        a.onUpdate = nullptr;
    };
    log.clear();
    StepFrame(world);
    EXPECT_EQ(log, (Log{"a.Update", "b.Update", "c.Update", "new.Update", "d.Update", "a.LateUpdate",
                        "b.LateUpdate", "c.LateUpdate", "new.LateUpdate", "d.LateUpdate"}));
}

// Entries leave the passes wherever they stop qualifying, however many in one frame, and the
// others keep their order; an entry that was marked and then qualified again stays.
TEST(FramePass, EveryWayOfLeavingDropsExactlyThoseEntries) {
    enum class Way { Hide, Disable, HideAndShow, DisableAndEnable, Destroy };
    struct Change {
        std::size_t index;
        Way way;
    };
    struct Row {
        const char* name;
        std::vector<Change> changes;
    };
    const std::vector<Row> rows = {
        {"one in the middle hidden", {{5, Way::Hide}}},
        {"the first and the last disabled", {{0, Way::Disable}, {11, Way::Disable}}},
        {"a return before a departure", {{2, Way::HideAndShow}, {9, Way::Hide}}},
        {"a departure before a return", {{3, Way::Disable}, {7, Way::DisableAndEnable}}},
        {"only returns", {{4, Way::HideAndShow}, {6, Way::DisableAndEnable}}},
        {"a destruction beside a departure", {{1, Way::Hide}, {8, Way::Destroy}}},
        {"all hidden", {{0, Way::Hide}, {1, Way::Hide}, {2, Way::Hide}, {3, Way::Hide}, {4, Way::Hide},
                        {5, Way::Hide}, {6, Way::Hide}, {7, Way::Hide}, {8, Way::Hide}, {9, Way::Hide},
                        {10, Way::Hide}, {11, Way::Hide}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Log log;
        World world;
        std::vector<GameObject*> objects;
        std::vector<Busy*> busy;
        for (int i = 0; i < 12; ++i) {
            objects.push_back(&GameObject::Create("o" + std::to_string(i)));
            busy.push_back(&objects.back()->AddComponent<Busy>(log, std::to_string(i)));
        }
        // A Start-only component leaves the update pass once started, in the same frame as the changes.
        objects[6]->AddComponent<StartsOnly>();
        StepFrame(world);
        std::vector<bool> stays(objects.size(), true);
        for (const Change& change : row.changes) {
            GameObject& object = *objects[change.index];
            switch (change.way) {
                case Way::Hide: object.SetActive(false); break;
                case Way::Disable: busy[change.index]->SetEnabled(false); break;
                case Way::HideAndShow: object.SetActive(false); object.SetActive(true); break;
                case Way::DisableAndEnable:
                    busy[change.index]->SetEnabled(false);
                    busy[change.index]->SetEnabled(true);
                    break;
                case Way::Destroy: GameObject::Destroy(object); break;
            }
            stays[change.index] = change.way == Way::HideAndShow || change.way == Way::DisableAndEnable;
        }
        StepFrame(world);
        const auto staying = static_cast<std::size_t>(std::count(stays.begin(), stays.end(), true));
        EXPECT_EQ(world.updateListSize(), staying);
        EXPECT_EQ(world.lateUpdateListSize(), staying);
        log.clear();
        StepFrame(world);
        Log expected;
        for (std::size_t i = 0; i < stays.size(); ++i) {
            if (stays[i]) expected.push_back(std::to_string(i) + ".Update");
        }
        for (std::size_t i = 0; i < stays.size(); ++i) {
            if (stays[i]) expected.push_back(std::to_string(i) + ".LateUpdate");
        }
        EXPECT_EQ(log, expected);
    }
}

// A component out of the update pass (LeaveUpdatePass) and back (RejoinUpdatePass) is updated in
// exactly the frames it would be had it stayed and simply not been asked while out: back during a
// pass, it is visited in that pass only if the pass has not yet reached it. Its LateUpdate and
// life are untouched. Each row changes it at some points of frames 0-3 and lists the frames its
// Update ran in.
class Sleeper : public Component {
public:
    explicit Sleeper(const int& frame) : _frame(frame) {}
    std::vector<int> updates;
    std::vector<int> lates;
    int starts = 0;
    int enables = 0;
    std::function<void()> onUpdate;
    void Leave() { LeaveUpdatePass(); }
    void Rejoin() { RejoinUpdatePass(); }
    bool listed() const { return inUpdatePass(); }

protected:
    void OnEnable() override { ++enables; }
    void Start() override { ++starts; }
    void Update() override {
        updates.push_back(_frame);
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { lates.push_back(_frame); }

private:
    const int& _frame;
};

// Runs a hook from its Update or LateUpdate, set per frame.
class Hook : public Component {
public:
    std::function<void()> onUpdate;
    std::function<void()> onLateUpdate;

protected:
    void Update() override {
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        if (onLateUpdate) onLateUpdate();
    }
};

TEST(FramePass, AComponentOutOfTheUpdatePassComesBackInTheFramesItWouldRunIn) {
    // Where in a frame a change happens: before the frame's passes, in the Update of a component
    // before the sleeper in the pass, in its own Update, in the Update of one after it, in a
    // LateUpdate.
    enum class At { BeforeFrame, BeforeIt, Own, AfterIt, Late };
    enum class Do { Leave, Rejoin, Disable, Enable, Hide, Show };
    struct Change {
        int frame;
        At at;
        Do what;
    };
    struct Row {
        const char* name;
        std::vector<Change> changes;
        std::vector<int> updates;
        std::vector<int> lates = {0, 1, 2, 3};
        int enables = 1;
    };
    const std::vector<Row> rows = {
        {"never leaves", {}, {0, 1, 2, 3}},
        {"out between frames, back between frames", {{1, At::BeforeFrame, Do::Leave}, {2, At::BeforeFrame, Do::Rejoin}},
         {0, 2, 3}},
        {"out before its first frame: started, never updated",
         {{0, At::BeforeFrame, Do::Leave}, {2, At::BeforeFrame, Do::Rejoin}}, {2, 3}},
        {"out in its own update, back before it in the next pass",
         {{1, At::Own, Do::Leave}, {2, At::BeforeIt, Do::Rejoin}}, {0, 1, 2, 3}},
        {"out in its own update, back after it in the same pass",
         {{1, At::Own, Do::Leave}, {1, At::AfterIt, Do::Rejoin}}, {0, 1, 2, 3}},
        {"out in its own update, back after it in the next pass",
         {{1, At::Own, Do::Leave}, {2, At::AfterIt, Do::Rejoin}}, {0, 1, 3}},
        {"out in its own update, back in that frame's late update",
         {{1, At::Own, Do::Leave}, {1, At::Late, Do::Rejoin}}, {0, 1, 2, 3}},
        {"out in its own update, back in the next frame's late update",
         {{1, At::Own, Do::Leave}, {2, At::Late, Do::Rejoin}}, {0, 1, 3}},
        {"out and back in its own update", {{1, At::Own, Do::Leave}, {1, At::Own, Do::Rejoin}}, {0, 1, 2, 3}},
        {"out before it in the pass: skipped in that pass", {{1, At::BeforeIt, Do::Leave}}, {0}},
        {"out after it in the pass: updated in that pass", {{1, At::AfterIt, Do::Leave}}, {0, 1}},
        {"out and back before it in one pass", {{1, At::BeforeIt, Do::Leave}, {1, At::BeforeIt, Do::Rejoin}},
         {0, 1, 2, 3}},
        {"out and back after it in one pass", {{1, At::AfterIt, Do::Leave}, {1, At::AfterIt, Do::Rejoin}},
         {0, 1, 2, 3}},
        {"out for a frame, back before it in a pass", {{1, At::BeforeFrame, Do::Leave}, {2, At::BeforeIt, Do::Rejoin}},
         {0, 2, 3}},
        {"out for a frame, back after it in a pass", {{1, At::BeforeFrame, Do::Leave}, {2, At::AfterIt, Do::Rejoin}},
         {0, 3}},
        {"out in a late update, back before it in the next pass",
         {{1, At::Late, Do::Leave}, {2, At::BeforeIt, Do::Rejoin}}, {0, 1, 2, 3}},
        {"left and rejoined twice over", {{1, At::BeforeFrame, Do::Leave}, {1, At::BeforeFrame, Do::Leave},
                                          {2, At::BeforeFrame, Do::Rejoin}, {2, At::BeforeFrame, Do::Rejoin}},
         {0, 2, 3}},
        {"out, disabled and enabled again: still out",
         {{1, At::BeforeFrame, Do::Leave}, {1, At::BeforeFrame, Do::Disable}, {2, At::BeforeFrame, Do::Enable}},
         {0}, {0, 2, 3}, 2},
        {"out and disabled, back while disabled, enabled",
         {{1, At::BeforeFrame, Do::Leave}, {1, At::BeforeFrame, Do::Disable}, {2, At::BeforeFrame, Do::Rejoin},
          {3, At::BeforeFrame, Do::Enable}},
         {0, 3}, {0, 3}, 2},
        {"disabled and enabled while in", {{1, At::BeforeFrame, Do::Disable}, {2, At::BeforeFrame, Do::Enable}},
         {0, 2, 3}, {0, 2, 3}, 2},
        {"out, hidden, back while hidden, shown before it in a pass",
         {{1, At::Own, Do::Leave}, {1, At::Late, Do::Hide}, {2, At::BeforeFrame, Do::Rejoin},
          {3, At::BeforeIt, Do::Show}},
         {0, 1, 3}, {0, 1, 3}, 2},
        {"back before it in a pass, then hidden after it", {{1, At::BeforeFrame, Do::Leave},
                                                           {2, At::BeforeIt, Do::Rejoin}, {2, At::AfterIt, Do::Hide}},
         {0, 2}, {0, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int frame = 0;
        World world;
        auto& before = GameObject::Create("before").AddComponent<Hook>();
        GameObject& home = GameObject::Create("sleeper");
        auto& sleeper = home.AddComponent<Sleeper>(frame);
        auto& after = GameObject::Create("after").AddComponent<Hook>();
        auto apply = [&](Do what) {
            switch (what) {
                case Do::Leave: sleeper.Leave(); break;
                case Do::Rejoin: sleeper.Rejoin(); break;
                case Do::Disable: sleeper.SetEnabled(false); break;
                case Do::Enable: sleeper.SetEnabled(true); break;
                case Do::Hide: home.SetActive(false); break;
                case Do::Show: home.SetActive(true); break;
            }
        };
        // The changes at `at` of the current frame, run from wherever the frame reaches it.
        auto changesAt = [&](At at) {
            return [&, at] {
                for (const Change& change : row.changes) {
                    if (change.frame == frame && change.at == at) apply(change.what);
                }
            };
        };
        before.onUpdate = changesAt(At::BeforeIt);
        sleeper.onUpdate = changesAt(At::Own);
        after.onUpdate = changesAt(At::AfterIt);
        after.onLateUpdate = changesAt(At::Late);
        for (frame = 0; frame < 4; ++frame) {
            changesAt(At::BeforeFrame)();
            StepFrame(world);
        }
        EXPECT_EQ(sleeper.updates, row.updates);
        EXPECT_EQ(sleeper.lates, row.lates);
        EXPECT_EQ(sleeper.starts, 1);
        EXPECT_EQ(sleeper.enables, row.enables);
        // After a frame the pass holds the hooks and, if it is in, the sleeper: once.
        const bool listed = sleeper.listed() && sleeper.isActiveAndEnabled();
        EXPECT_EQ(world.updateListSize(), listed ? 3u : 2u);
    }
}

// Destroyed while out of the update pass, or in the frame it left, a component goes like any other:
// out of both passes, heard no more, the others untouched.
TEST(FramePass, AComponentOutOfTheUpdatePassIsDestroyedLikeAnyOther) {
    for (const bool leftThisFrame : {false, true}) {
        SCOPED_TRACE(leftThisFrame ? "left in the frame it is destroyed" : "left a frame before");
        int frame = 0;
        World world;
        GameObject& doomed = GameObject::Create("doomed");
        auto& sleeper = doomed.AddComponent<Sleeper>(frame);
        auto& keeper = GameObject::Create("keeper").AddComponent<Sleeper>(frame);
        StepFrame(world);
        frame = 1;
        if (!leftThisFrame) sleeper.Leave();
        StepFrame(world);
        frame = 2;
        sleeper.onUpdate = [&] { sleeper.Leave(); };
        keeper.onUpdate = [&] { GameObject::Destroy(doomed); };
        StepFrame(world);
        EXPECT_EQ(world.updateListSize(), 1u);
        EXPECT_EQ(world.lateUpdateListSize(), 1u);
        frame = 3;
        keeper.onUpdate = nullptr;
        StepFrame(world);
        EXPECT_EQ(keeper.updates, (std::vector<int>{0, 1, 2, 3}));
        EXPECT_EQ(keeper.lates, (std::vector<int>{0, 1, 2, 3}));
    }
}

}  // namespace
}  // namespace engine
