/*
 * Exercises AssetSystem over sources held in memory, whose contents and opening errors each test
 * chooses. Requests are queued by Init and Load and answered through callbacks when Pump runs, so
 * tests ask first, pump, and then look at what the callbacks recorded. Sources are consulted in
 * the order they were added. Failures come back as a null asset or a false result, and their texts
 * are read from an error log.
 */
#include "engine/assets/AssetSystem.h"

#include "tests/engine/assets/AssetTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace engine {
namespace {

using ::testing::HasSubstr;

// An in-memory source; `openError` non-empty makes Open fail with it.
class MemorySource final : public IAssetSource {
public:
    MemorySource(std::string name, std::map<std::string, std::string> assets, std::string openError = {})
        : _name(std::move(name)), _assets(std::move(assets)), _openError(std::move(openError)) {}

    std::string Describe() const override { return "memory " + _name; }
    bool Open(std::string& error) override {
        // The text is assigned on success as well, which clears whatever the caller's string held
        // before.
        error = _openError;
        return _openError.empty();
    }
    // Answers from the map even if Open failed, so a test can tell whether the system still asks a
    // source it could not open.
    bool Has(const std::string& key) const override { return _assets.contains(key); }
    bool Read(const std::string& key, std::string& out, std::string& error) const override {
        const auto found = _assets.find(key);
        if (found == _assets.end()) {
            error = "not here";
            return false;
        }
        out = found->second;
        return true;
    }

private:
    std::string _name;
    std::map<std::string, std::string> _assets;
    std::string _openError;
};

const std::string CHAPTER = "Assets.Project.GameJson.Chapter.json";
const std::string HERO = "Assets.Project.GameJson.Hero.json";

class AssetSystemTest : public ::testing::Test {
protected:
    // Adds the sources and runs Init to completion, expecting success.
    void Start(std::vector<std::unique_ptr<IAssetSource>> sources) {
        // Sources are handed over and owned by the asset system from here on; their order in the
        // list becomes the lookup order.
        for (auto& source : sources) assets.AddSource(std::move(source));
        bool done = false;
        // The callback refers to the local flag, which is fine because it runs inside the Pump
        // below, before Start returns.
        assets.Init([&](bool ok, const std::string& error) {
            EXPECT_TRUE(ok) << error;
            done = true;
        });
        assets.Pump();
        ASSERT_TRUE(done);
    }

    // Declared before assets, so the log is built first and is still there while the asset system
    // is destroyed.
    test::ErrorLog errors;
    AssetSystem assets;
};

// The list is filled by hand because a braced list would have to copy its elements, and a
// unique_ptr can only be moved. Leaving out the second source gives a list of one.
std::vector<std::unique_ptr<IAssetSource>> Sources(std::unique_ptr<IAssetSource> a,
                                                   std::unique_ptr<IAssetSource> b = nullptr) {
    std::vector<std::unique_ptr<IAssetSource>> list;
    list.push_back(std::move(a));
    if (b) list.push_back(std::move(b));
    return list;
}

TEST_F(AssetSystemTest, CompletionsNeverRunInsideTheCallOnlyOnTheNextPump) {
    assets.AddSource(std::make_unique<MemorySource>("a", std::map<std::string, std::string>{{CHAPTER, "[]"}}));
    int initCalls = 0;
    assets.Init([&](bool, const std::string&) { ++initCalls; });
    std::vector<std::string> loaded;
    // Asked for before Init has completed. It waits in the queue behind Init, so by its turn the
    // sources are open.
    assets.Load(CHAPTER, [&](const Asset* asset) { loaded.push_back(asset ? asset->name : "null"); });
    EXPECT_EQ(initCalls, 0);
    EXPECT_TRUE(loaded.empty());

    assets.Pump();
    EXPECT_EQ(initCalls, 1);
    EXPECT_THAT(loaded, ::testing::ElementsAre("Chapter")) << "a load asked for after Init sees the opened sources";

    assets.Pump();
    EXPECT_EQ(initCalls, 1) << "each completion runs once";
    EXPECT_EQ(loaded.size(), 1u);
}

TEST_F(AssetSystemTest, RequestsMadeDuringPumpAreDeliveredByTheFollowingPump) {
    Start(Sources(std::make_unique<MemorySource>("a", std::map<std::string, std::string>{{CHAPTER, "c"}, {HERO, "h"}})));
    std::vector<std::string> order;
    // The inner Load is made while a Pump is running and joins the queue for the next one. Without
    // that rule, a callback that keeps asking for more could hold up a single frame without end.
    assets.Load(CHAPTER, [&](const Asset*) {
        order.push_back("chapter");
        assets.Load(HERO, [&](const Asset*) { order.push_back("hero"); });
        assets.Pump();  // re-entrant Pump is ignored, so the hero still waits for the next frame
    });
    assets.Pump();
    EXPECT_THAT(order, ::testing::ElementsAre("chapter"));
    assets.Pump();
    EXPECT_THAT(order, ::testing::ElementsAre("chapter", "hero"));
}

TEST_F(AssetSystemTest, CompletionsArriveInRequestOrder) {
    Start(Sources(std::make_unique<MemorySource>("a", std::map<std::string, std::string>{{CHAPTER, "c"}, {HERO, "h"}})));
    std::vector<std::string> order;
    // The hero is asked for twice and must be answered twice, in its places, not merged into one
    // completion.
    for (const std::string& key : {HERO, CHAPTER, HERO}) {
        assets.Load(key, [&](const Asset* asset) { order.push_back(asset->name); });
    }
    assets.Pump();
    EXPECT_THAT(order, ::testing::ElementsAre("Hero", "Chapter", "Hero"));
}

TEST_F(AssetSystemTest, FirstSourceThatHasTheKeyWins) {
    Start(Sources(std::make_unique<MemorySource>("overlay", std::map<std::string, std::string>{{CHAPTER, "overlay"}}),
                  std::make_unique<MemorySource>("bundle", std::map<std::string, std::string>{
                                                                {CHAPTER, "bundle"}, {HERO, "bundle hero"}})));
    std::map<std::string, std::string> got;
    for (const std::string& key : {CHAPTER, HERO}) {
        // The key is captured by copy: the loop's list of strings is gone when the callback runs
        // in Pump.
        assets.Load(key, [&, key](const Asset* asset) {
            ASSERT_NE(asset, nullptr);
            EXPECT_EQ(asset->key, key);
            got[key] = asset->bytes;
        });
    }
    assets.Pump();
    EXPECT_EQ(got[CHAPTER], "overlay");
    EXPECT_EQ(got[HERO], "bundle hero") << "a key the first source lacks falls through to the next";
}

TEST_F(AssetSystemTest, MissingOrInvalidKeyCompletesWithNullAndLogsTheKey) {
    Start(Sources(std::make_unique<MemorySource>("a", std::map<std::string, std::string>{{CHAPTER, "c"}})));
    const std::string missing = "Assets.Project.Prefabs.Actor.Enemy.Enemy_99.prefab";
    const std::string escaping = "Assets...secret.txt";
    std::vector<const Asset*> results;
    int calls = 0;
    for (const std::string& key : {missing, escaping}) {
        // A failed load still runs its callback, once per request, so a caller waiting for it is
        // not left hanging.
        assets.Load(key, [&](const Asset* asset) {
            ++calls;
            results.push_back(asset);
        });
    }
    assets.Pump();
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(results, ::testing::Each(nullptr));
    ASSERT_EQ(errors.Lines().size(), 2u);
    EXPECT_THAT(errors.Lines()[0], HasSubstr("\"" + missing + "\" not found"));
    EXPECT_THAT(errors.Lines()[0], HasSubstr("memory a")) << "the error says where it looked";
    // Log lines follow the order of the requests. This key is turned down for its form, so the
    // error gives the reason from the key check and not a search result.
    EXPECT_THAT(errors.Lines()[1], HasSubstr(escaping));
    EXPECT_THAT(errors.Lines()[1], HasSubstr("empty segment"));
}

TEST_F(AssetSystemTest, LoadingAKeyTwiceGivesTheSameCachedAsset) {
    Start(Sources(std::make_unique<MemorySource>("a", std::map<std::string, std::string>{{CHAPTER, "c"}})));
    const Asset* first = nullptr;
    const Asset* second = nullptr;
    assets.Load(CHAPTER, [&](const Asset* asset) { first = asset; });
    assets.Pump();
    // This load comes after a Pump has already delivered the first. The pointer from then must
    // still be valid and must be the very same asset.
    assets.Load(CHAPTER, [&](const Asset* asset) { second = asset; });
    assets.Pump();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->bytes, "c");
}

TEST_F(AssetSystemTest, InitReportsTheFirstFailureAndSkipsSourcesThatFailedToOpen) {
    // This source is first in order and does have the chapter, so if it were consulted its "stale"
    // bytes would win over "good".
    assets.AddSource(std::make_unique<MemorySource>("broken", std::map<std::string, std::string>{{CHAPTER, "stale"}},
                                                    "bundle a.bundle: not a bundle or scrambled with another key"));
    assets.AddSource(std::make_unique<MemorySource>("also broken", std::map<std::string, std::string>{}, "second"));
    assets.AddSource(std::make_unique<MemorySource>("good", std::map<std::string, std::string>{{CHAPTER, "good"}}));
    std::optional<std::pair<bool, std::string>> result;
    assets.Init([&](bool ok, const std::string& error) { result.emplace(ok, error); });
    std::string bytes;
    // The load succeeds although Init reports failure: one bad source does not stop the others
    // from serving.
    assets.Load(CHAPTER, [&](const Asset* asset) { bytes = asset ? asset->bytes : "null"; });
    assets.Pump();

    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->first);
    EXPECT_EQ(result->second, "bundle a.bundle: not a bundle or scrambled with another key");
    // Init passes on just the first error, so the log is where the second one can be found.
    EXPECT_THAT(errors.Lines(), ::testing::Contains("second")) << "every failure is logged";
    EXPECT_EQ(bytes, "good") << "a source that failed to open is never consulted";
}

TEST_F(AssetSystemTest, InitWithoutSourcesFails) {
    // An optional tells a callback that never ran apart from one that ran and reported false.
    std::optional<bool> ok;
    std::string message;
    assets.Init([&](bool success, const std::string& error) {
        ok = success;
        message = error;
    });
    assets.Pump();
    ASSERT_TRUE(ok.has_value());
    EXPECT_FALSE(*ok);
    EXPECT_THAT(message, HasSubstr("no asset sources"));
}

TEST_F(AssetSystemTest, LoadBeforeInitCompletesWithNullAndSaysSo) {
    assets.AddSource(std::make_unique<MemorySource>("a", std::map<std::string, std::string>{{CHAPTER, "c"}}));
    bool called = false;
    // The source has this key, so the null comes from the missing Init and not from a failed
    // search. The callback still waits for Pump.
    assets.Load(CHAPTER, [&](const Asset* asset) {
        called = true;
        EXPECT_EQ(asset, nullptr);
    });
    assets.Pump();
    EXPECT_TRUE(called);
    ASSERT_EQ(errors.Lines().size(), 1u);
    EXPECT_THAT(errors.Lines()[0], HasSubstr("before the asset system was initialised"));
    EXPECT_THAT(errors.Lines()[0], HasSubstr(CHAPTER));
}

TEST_F(AssetSystemTest, ReadNowReadsSynchronouslyThroughTheSameLookup) {
    Start(Sources(std::make_unique<MemorySource>("a", std::map<std::string, std::string>{{CHAPTER, "c"}})));
    std::string out;
    std::string error;
    // No Pump is needed: the bytes are there when the call returns, copied into the caller's
    // string.
    ASSERT_TRUE(assets.ReadNow(CHAPTER, out, error)) << error;
    EXPECT_EQ(out, "c");
    EXPECT_FALSE(assets.ReadNow(HERO, out, error));
    // A missing key is told to the caller through the error string, which names the key.
    EXPECT_THAT(error, HasSubstr(HERO));
}

}  // namespace
}  // namespace engine
