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

}  // namespace
}  // namespace engine
