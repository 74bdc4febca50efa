/*
 * Loads prefabs by key through an AssetSystem and checks when and how often their callbacks run.
 * Load and Instantiate only queue a request; a later Pump delivers it, with null for a failure,
 * and a library parses a key once and shares the result. The KeptPrefabsTest half covers prefabs
 * parsed ahead by KeepParsed and shared between libraries. A library takes a kept prefab only if
 * its component types and the asset's bytes match, and otherwise parses its own.
 */
#include "engine/assets/PrefabLibrary.h"

#include "engine/assets/AssetSystem.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/DirectorySource.h"
#include "engine/core/World.h"

#include "tests/engine/assets/AssetTestSupport.h"
#include "tests/engine/assets/PrefabTestComponents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using test::Mover;

// The first two keys match files the fixture writes; Enemy_9 has no file, so its load fails before
// any parsing.
const std::string ENEMY = "Assets.Project.Prefabs.Actor.Enemy.Enemy_3.prefab";
const std::string BROKEN = "Assets.Project.Prefabs.Actor.Enemy.Broken.prefab";
const std::string MISSING = "Assets.Project.Prefabs.Actor.Enemy.Enemy_9.prefab";

// A development asset folder with one good and one broken prefab, served through the AssetSystem.
class PrefabLibraryTest : public ::testing::Test {
protected:
    PrefabLibraryTest() {
        folder.Write("Project/Prefabs/Actor/Enemy/Enemy_3.prefab",
                     R"({"name": "Enemy_3", "components": [{"type": "Mover", "speed": 3}],
                         "children": [{"name": "Hp"}]})");
        // "sped" is not a property of Mover, so this file can be read but does not parse.
        folder.Write("Project/Prefabs/Actor/Enemy/Broken.prefab",
                     R"({"name": "Broken", "components": [{"type": "Mover", "sped": 3}]})");
        test::RegisterTestComponents(registry, hooks);
        assets.AddSource(std::make_unique<DirectorySource>(folder.Path()));
        assets.Init([](bool ok, const std::string& error) { EXPECT_TRUE(ok) << error; });
        // Lets Init finish here, so each test starts with a ready system and its own pumps serve
        // only its own requests.
        assets.Pump();
    }

    // Counts lines that contain the text, so a line that repeats it still counts once.
    int ErrorsMentioning(const std::string& text) const {
        return static_cast<int>(std::count_if(errors.Lines().begin(), errors.Lines().end(),
                                              [&text](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    // Members are destroyed in reverse order, so the library goes before the asset system and
    // registry it was built on. The world goes before the hook list its components write to, and
    // the error log outlives them all except the folder.
    test::TempFolder folder;
    test::ErrorLog errors;
    std::vector<std::string> hooks;
    World world;
    ComponentRegistry registry;
    AssetSystem assets;
    PrefabLibrary library{assets, registry};
};

// Two requests made before the same pump must share one parsed prefab, and a third made after it
// must get that same pointer. The callback stays deferred even when the prefab is cached, so
// callers see one order of events.
TEST_F(PrefabLibraryTest, LoadsByKeyOnALaterPumpAndParsesOnce) {
    std::vector<const Prefab*> seen;
    library.Load(ENEMY, [&seen](const Prefab* prefab) { seen.push_back(prefab); });
    library.Load(ENEMY, [&seen](const Prefab* prefab) { seen.push_back(prefab); });
    EXPECT_TRUE(seen.empty()) << "never inside the call";

    assets.Pump();
    ASSERT_EQ(seen.size(), 2u);
    ASSERT_NE(seen[0], nullptr);
    EXPECT_EQ(seen[0], seen[1]) << "one parsed prefab per key";
    EXPECT_EQ(seen[0]->root().name, "Enemy_3");
    EXPECT_EQ(seen[0]->source(), ENEMY);

    library.Load(ENEMY, [&seen](const Prefab* prefab) { seen.push_back(prefab); });
    EXPECT_EQ(seen.size(), 2u) << "a cached prefab still arrives on a later pump";
    assets.Pump();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2], seen[0]);
}

TEST_F(PrefabLibraryTest, InstantiatesByKeyUnderTheParent) {
    GameObject& stage = GameObject::Create("Stage");
    std::vector<GameObject*> made;
    library.Instantiate(ENEMY, &stage, [&made](GameObject* instance) { made.push_back(instance); });
    library.Instantiate(ENEMY, &stage, [&made](GameObject* instance) { made.push_back(instance); });
    EXPECT_TRUE(made.empty());
    EXPECT_EQ(stage.childCount(), 0u);

    assets.Pump();
    ASSERT_EQ(made.size(), 2u);
    ASSERT_NE(made[0], nullptr);
    ASSERT_NE(made[1], nullptr);
    EXPECT_NE(made[0], made[1]);
    for (GameObject* enemy : made) {
        EXPECT_EQ(enemy->name(), "Enemy_3");
        EXPECT_EQ(enemy->parent(), &stage);
        // The speed recorded at Awake shows that the prefab's value was applied before the hook
        // ran on this route too.
        EXPECT_EQ(enemy->GetComponent<Mover>()->speedAtAwake, 3.0f);
    }
    EXPECT_THAT(hooks, ElementsAre("Stage/Enemy_3.Awake", "Stage/Enemy_3.OnEnable", "Stage/Enemy_3.Awake",
                                   "Stage/Enemy_3.OnEnable"));
}

TEST_F(PrefabLibraryTest, AMissingOrBrokenPrefabArrivesAsNullAndIsReportedOnce) {
    std::vector<const Prefab*> seen;
    std::vector<GameObject*> made;
    library.Load(MISSING, [&seen](const Prefab* prefab) { seen.push_back(prefab); });
    library.Load(BROKEN, [&seen](const Prefab* prefab) { seen.push_back(prefab); });
    library.Instantiate(BROKEN, nullptr, [&made](GameObject* instance) { made.push_back(instance); });
    const std::size_t rootsBefore = world.rootCount();
    assets.Pump();

    EXPECT_THAT(seen, ElementsAre(nullptr, nullptr));
    EXPECT_THAT(made, ElementsAre(nullptr));
    EXPECT_EQ(world.rootCount(), rootsBefore);
    // At least one, since the number of lines for a missing file is not fixed here. The broken
    // prefab is wanted twice, by Load and by Instantiate, yet must be reported exactly once.
    EXPECT_GE(ErrorsMentioning(MISSING), 1);
    EXPECT_EQ(ErrorsMentioning("unknown property \"sped\""), 1) << ::testing::PrintToString(errors.Lines());
    EXPECT_EQ(ErrorsMentioning(BROKEN), 1) << "the broken file is parsed and reported once";
}

TEST_F(PrefabLibraryTest, AParentDestroyedBeforeThePrefabArrivesGetsNoInstance) {
    GameObject& doomed = GameObject::Create("Doomed");
    GameObject& freed = GameObject::Create("Freed");
    std::vector<GameObject*> made;
    library.Instantiate(ENEMY, &doomed, [&made](GameObject* instance) { made.push_back(instance); });
    library.Instantiate(ENEMY, &freed, [&made](GameObject* instance) { made.push_back(instance); });
    // The two parents are at different stages when the prefab arrives. `freed` has been through
    // EndFrame, so its reference must not be used again; `doomed` is only marked, so its child
    // count can still be read below.
    GameObject::Destroy(freed);
    world.EndFrame();  // `freed` is gone
    GameObject::Destroy(doomed);  // marked, gone at the end of this frame
    // Taken after both Destroy calls, and no frame ends before the comparison, so `doomed` affects
    // both counts alike.
    const std::size_t rootsBefore = world.rootCount();

    assets.Pump();
    EXPECT_THAT(made, ElementsAre(nullptr, nullptr));
    EXPECT_EQ(doomed.childCount(), 0u);
    EXPECT_EQ(world.rootCount(), rootsBefore);
    EXPECT_TRUE(hooks.empty());
}

// The callbacks were queued through a library that no longer exists when the pump runs. They must
// be dropped, not run late or with null.
TEST_F(PrefabLibraryTest, ALibraryGoneBeforeThePumpDropsItsCompletions) {
    bool called = false;
    {
        PrefabLibrary shortLived(assets, registry);
        shortLived.Load(ENEMY, [&called](const Prefab*) { called = true; });
        shortLived.Instantiate(ENEMY, nullptr, [&called](GameObject*) { called = true; });
    }
    assets.Pump();
    EXPECT_FALSE(called);
    EXPECT_TRUE(hooks.empty());
}

// Prefabs kept for the process (what the simulator does before it forks its runs).
class KeptPrefabsTest : public PrefabLibraryTest {
protected:
    // The base fixture has already written the files and pumped the asset system, so KeepParsed
    // finds both prefabs. Enemy_3 parses and Broken does not, which gives 1.
    KeptPrefabsTest() {
        test::RegisterTestComponents(*kept, keptHooks);
        EXPECT_EQ(PrefabLibrary::KeepParsed(kept, assets), 1u) << "the broken prefab is not kept";
    }
    // What KeepParsed holds outlives the fixture, so it is replaced here by an empty registry and
    // an asset system without sources. Otherwise the next test would start with this one's
    // prefabs.
    ~KeptPrefabsTest() override {
        AssetSystem none;
        PrefabLibrary::KeepParsed(std::make_shared<ComponentRegistry>(), none);
    }

    // Pumps inside the call, so the captured local is still alive when the callback writes to it.
    // It suits only libraries built on `assets`, since no other system is pumped.
    const Prefab* LoadWith(PrefabLibrary& from, const std::string& key) {
        const Prefab* got = nullptr;
        from.Load(key, [&got](const Prefab* prefab) { got = prefab; });
        assets.Pump();
        return got;
    }

    std::vector<std::string> keptHooks;
    std::shared_ptr<ComponentRegistry> kept = std::make_shared<ComponentRegistry>();
};

// `registry` and `other` are separate objects with the same registrations, which is enough for a
// match. The prefab's component type comes from the kept registry, not from either library's own.
TEST_F(KeptPrefabsTest, ALaterLibraryWithTheSameTypesTakesTheKeptPrefab) {
    ComponentRegistry other;
    std::vector<std::string> otherHooks;
    test::RegisterTestComponents(other, otherHooks);
    PrefabLibrary first(assets, registry);
    PrefabLibrary second(assets, other);
    const Prefab* a = LoadWith(first, ENEMY);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(LoadWith(second, ENEMY), a);
    EXPECT_EQ(a->root().components.at(0).type, kept->Find("Mover"));
    // A broken prefab is parsed, and reported, by the library that wants it.
    EXPECT_EQ(LoadWith(first, BROKEN), nullptr);
    // The fixture's KeepParsed call also met the broken prefab, so a count of 1 means that it
    // stayed silent there.
    EXPECT_EQ(ErrorsMentioning("sped"), 1);
}

TEST_F(KeptPrefabsTest, ALibraryThatResolvedBeforePrefabsWereKeptTakesThemOnceKept) {
    AssetSystem none;
    // Undoes what the fixture kept, so `early` makes its first load with nothing suitable
    // available.
    PrefabLibrary::KeepParsed(std::make_shared<ComponentRegistry>(), none);
    PrefabLibrary early(assets, registry);
    EXPECT_EQ(LoadWith(early, BROKEN), nullptr);  // resolved while nothing that fits is kept

    PrefabLibrary::KeepParsed(kept, assets);
    PrefabLibrary later(assets, registry);
    const Prefab* keptEnemy = LoadWith(later, ENEMY);
    ASSERT_NE(keptEnemy, nullptr);
    // `early` has not asked for this key before, so it has no copy of its own and must pick up the
    // kept prefab.
    EXPECT_EQ(LoadWith(early, ENEMY), keptEnemy);
}

TEST_F(KeptPrefabsTest, OtherTypesOrOtherBytesAreParsedAfresh) {
    PrefabLibrary usual(assets, registry);
    const Prefab* keptEnemy = LoadWith(usual, ENEMY);

    ComponentRegistry more;
    std::vector<std::string> moreHooks;
    test::RegisterTestComponents(more, moreHooks);
    // Enemy_3 does not use "Extra", yet one more registered name makes the set of types differ,
    // and that alone rules out the kept prefab.
    more.Register<Mover>("Extra", [&moreHooks](GameObject& object) -> Mover& {
        return object.AddComponent<Mover>(moreHooks);
    });
    PrefabLibrary different(assets, more);
    const Prefab* own = LoadWith(different, ENEMY);
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, keptEnemy);
    EXPECT_EQ(own->root().components.at(0).type, more.Find("Mover"));

    // Same key, new content: the speed changes and the "Hp" child is gone. `registry` still
    // matches the kept types, so only the bytes differ this time.
    folder.Write("Project/Prefabs/Actor/Enemy/Enemy_3.prefab",
                 R"({"name": "Enemy_3", "components": [{"type": "Mover", "speed": 4}]})");
    AssetSystem fresh;
    fresh.AddSource(std::make_unique<DirectorySource>(folder.Path()));
    fresh.Init(nullptr);
    fresh.Pump();
    PrefabLibrary edited(fresh, registry);
    // LoadWith would pump `assets`, so this load pumps `fresh` itself.
    const Prefab* got = nullptr;
    edited.Load(ENEMY, [&got](const Prefab* prefab) { got = prefab; });
    fresh.Pump();
    ASSERT_NE(got, nullptr);
    EXPECT_NE(got, keptEnemy);
    // The kept prefab has the "Hp" child, so an empty list shows that the new text was parsed.
    EXPECT_TRUE(got->root().children.empty());
}

}  // namespace
}  // namespace engine
