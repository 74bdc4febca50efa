/*
 * Checks which events and parameters the game's reports send to two analytics services: the
 * plug-in, recorded by a test class, and the Firebase calls made on the native activity. The
 * fixture fixes the global game state first, so the parameters shared by the events are known,
 * then a test starts AnalyzeSdk and reports through AnalyzeManager. Firebase calls are rebuilt
 * into the recorder's event type so both services can be compared with one expected list. The last
 * test covers attribution events, which go to the activity through AdjustSdk without that start.
 */
#include <gtest/gtest.h>

#include "engine/analytics/AnalyticsPlugin.h"
#include "game/services/AdjustSdk.h"
#include "game/services/AnalyzeManager.h"
#include "tests/game/services/ServicesFixture.h"

namespace servicestest {
namespace {

using flankfist::AnalyzeManager;
using flankfist::AnalyzeSdk;
using flankfist::GameGlobalData;
using Params = engine::analytics::Params;

// Records what reaches the analytics plug-in.
class RecordingPlugin final : public engine::analytics::AnalyticsPlugin {
public:
    // Equality covers the name and the parameters in sequence, so the same pairs in another order
    // count as a different event.
    struct Event {
        std::string id;
        Params params;
        friend bool operator==(const Event&, const Event&) = default;
    };
    std::vector<Event> events;
    int starts = 0;

    void Start(std::string_view, std::string_view) override { ++starts; }
    void SetLogEnabled(bool) override {}
    void OnEvent(std::string_view id) override { events.push_back({std::string(id), {}}); }
    // The label is dropped here, as is the number in OnEventValue, so an expected list cannot tell
    // these forms from a plain event with the same parameters.
    void OnEventLabel(std::string_view id, std::string_view) override { events.push_back({std::string(id), {}}); }
    void OnEventParams(std::string_view id, const Params& params) override { events.push_back({std::string(id), params}); }
    void OnEventValue(std::string_view id, const Params& params, int) override {
        events.push_back({std::string(id), params});
    }
    void StartLevel(std::string_view) override {}
    void FinishLevel(std::string_view) override {}
    void FailLevel(std::string_view) override {}
};

class AnalyticsTest : public ServicesTest {
protected:
    AnalyticsTest() {
        GameGlobalData::gold = 1234;
        GameGlobalData::diamond = 5;
        GameGlobalData::CurEnterLevelID = 2;
        GameGlobalData::UnLockLevelID = 3;
    }
    void StartAnalytics(bool testMode) {
        // The mode is set before Init because in test mode Init must not start the plug-in.
        AnalyzeSdk::Instance().IsTestUm = testMode;
        AnalyzeSdk::Instance().Init();
    }
    // The activity's "fireBaseOnEvent" calls: event name and the map rebuilt from the two arrays.
    std::vector<RecordingPlugin::Event> FirebaseEvents() const {
        std::vector<RecordingPlugin::Event> events;
        for (const auto& call : host.CallsOf("fireBaseOnEvent")) {
            // A missing or wrongly typed argument makes at or std::get throw, which fails the
            // test. Arrays of unequal length are reported below, and the loop stops at the shorter
            // one so it never reads past the end.
            const auto& keys = std::get<std::vector<std::string>>(call.args.at(1));
            const auto& values = std::get<std::vector<std::string>>(call.args.at(2));
            EXPECT_EQ(keys.size(), values.size());
            Params params;
            for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) params.emplace_back(keys[i], values[i]);
            events.push_back({std::get<std::string>(call.args.at(0)), params});
        }
        return events;
    }

    // In this fixture the name means the analytics recorder, not the ad plug-in that the ad tests
    // reach by the same name.
    RecordingPlugin plugin;
    // Mirrors the globals set in the constructor: 1234 gold is written as 1.234K, level is
    // CurEnterLevelID and chapter is UnLockLevelID. Changing one of them means changing its text
    // here.
    const Params common = {{"gold", "1.234K"}, {"diamond", "5"}, {"level", "2"}, {"chapter", "3"}};
};

// Takes the base list by value, so common stays untouched, and appends the extras at the end,
// where the reports put them.
Params With(Params params, const Params& extra) {
    params.insert(params.end(), extra.begin(), extra.end());
    return params;
}

TEST_F(AnalyticsTest, ALostBattleSendsLvStartThenLvFailToBothServices) {
    StartAnalytics(false);
    // One call sends two events. The first false selects LvFail, the 1 becomes waveId and the
    // second false becomes revive "0"; the 4 and the 0 appear in no parameter.
    AnalyzeManager::Instance().Level(false, 4, 1, false, 0);
    const std::vector<RecordingPlugin::Event> expected = {
        {"LvStart", common}, {"LvFail", With(common, {{"revive", "0"}, {"waveId", "1"}})}};
    EXPECT_EQ(plugin.events, expected);
    EXPECT_EQ(FirebaseEvents(), expected);
}

TEST_F(AnalyticsTest, AWonBattleSendsLvSucWithoutAWaveAndARevivalAddsLvRevive) {
    StartAnalytics(false);
    AnalyzeManager::Instance().Level(true, 4, 1, false, 0);
    // The true turns revive into "1" and adds the third event, while 6 is the waveId in both
    // events that carry one. The 9 is not sent.
    AnalyzeManager::Instance().LevelRepeat(false, 4, 6, true, 9);
    const std::vector<RecordingPlugin::Event> expected = {
        {"LvStart", common},
        {"LvSuc", With(common, {{"revive", "0"}})},
        {"LvStartRepeat", common},
        {"LvFailRepeat", With(common, {{"revive", "1"}, {"waveId", "6"}})},
        {"LvReviveRepeat", With(common, {{"waveId", "6"}})}};
    EXPECT_EQ(plugin.events, expected);
}

TEST_F(AnalyticsTest, AValueHoldingTheSeparatorReachesOnlyTheSecondService) {
    StartAnalytics(false);
    // The @ makes the plug-in lose the whole path pair, not just part of its text, while Firebase
    // receives the value unchanged.
    AnalyzeManager::Instance().ShowADSInt("menu@top");
    ASSERT_EQ(plugin.events.size(), 1u);
    EXPECT_EQ(plugin.events[0].params, common);
    EXPECT_EQ(FirebaseEvents()[0].params, With(common, {{"path", "menu@top"}}));
}

TEST_F(AnalyticsTest, TestModeStartsNothingAndDropsEveryEventWithoutANativeCall) {
    StartAnalytics(true);
    AnalyzeManager::Instance().Level(false, 1, 0, false, 0);
    AnalyzeManager::Instance().UpgradeAck(2);
    AnalyzeSdk::Instance().OnEvent("x");
    EXPECT_EQ(AnalyzeSdk::Instance().GetABTestKey("k"), "1");
    EXPECT_EQ(plugin.starts, 0);
    EXPECT_TRUE(plugin.events.empty());
    // Firebase events also travel as host calls, so an empty list covers the second service too.
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(AnalyticsTest, AnUpgradeReportCarriesOnlyTheCommonParameters) {
    StartAnalytics(false);
    // The 7 is not sent, whereas both WeaponUp arguments below become parameters.
    AnalyzeManager::Instance().UpgradeHp(7);
    AnalyzeManager::Instance().WeaponUp(3, 2);
    const std::vector<RecordingPlugin::Event> expected = {
        {"UpgradeHp", common}, {"WeaponUp", With(common, {{"weaponId", "3"}, {"curLv", "2"}})}};
    EXPECT_EQ(plugin.events, expected);
}

TEST_F(AnalyticsTest, AttributionEventsGoToTheActivityWithKeysAndValuesInOrder) {
    // The keys are given out of alphabetical order on purpose of the check: sorting them on the
    // way would swap both arrays and fail the comparison.
    flankfist::AdjustSdk::Instance().TrackEventParam("buy", {{"b", "2"}, {"a", "1"}});
    const auto calls = host.CallsOf("adjustEventParam");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, (engine::native::Args{std::string("buy"), std::vector<std::string>{"b", "a"},
                                                   std::vector<std::string>{"2", "1"}}));
}

}  // namespace
}  // namespace servicestest
