#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetSystem.h"
#include "engine/backend/headless/FixedClock.h"
#include "engine/core/GameObject.h"
#include "engine/dispatch/Dispatcher.h"
#include "engine/runtime/Engine.h"
#include "engine/timer/TimerScheduler.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// An event source that reports nothing but remembers when it was asked.
class ProbeEvents : public IEventSource {
public:
    explicit ProbeEvents(Log& log) : _log(log) {}
    // The left press and its release fall in the same poll, yet the component must still see the
    // action as down in that frame. The flag clears itself, so one request gives one press.
    void Poll(InputState& input, AppSignals& signals) override {
        _log.push_back("input");
        if (pressLeft) {
            input.Press(InputAction::Left);
            input.Release(InputAction::Left);
            pressLeft = false;
        }
        signals.quit = quit;
    }
    bool pressLeft = false;
    bool quit = false;

private:
    Log& _log;
};

class Probe : public Component {
public:
    explicit Probe(Log& log) : _log(log) {}
    void Update() override {
        _log.push_back(Input::GetActionDown(InputAction::Left) ? "update(left)" : "update");
    }
    void LateUpdate() override { _log.push_back("late"); }
    void OnDestroy() override { _log.push_back("destroy"); }
    void OnApplicationQuit() override { _log.push_back("quit"); }

private:
    Log& _log;
};

// Knows a single key and gives an empty JSON object for whatever is read.
class MemorySource : public IAssetSource {
public:
    std::string Describe() const override { return "memory"; }
    bool Open(std::string&) override { return true; }
    bool Has(const std::string& key) const override { return key == "Assets.Project.A.x.json"; }
    bool Read(const std::string&, std::string& out, std::string&) const override {
        out = "{}";
        return true;
    }
};

TEST(FrameLoop, PhasesRunInTheDocumentedOrder) {
    // Declared before the engine and so destroyed after it, because the event source and the probe
    // keep references to it.
    Log log;
    FixedClock clock(0.1f);
    ProbeEvents events(log);
    Engine engine(clock, events);
    engine.assets().AddSource(std::make_unique<MemorySource>());
    // The callback runs in the first frame, after the posted task, as the expected log shows.
    engine.assets().Init([&](bool ok, const std::string&) { log.push_back(ok ? "init" : "init-failed"); });

    GameObject& go = GameObject::Create("probe");
    go.AddComponent<Probe>(log);
    engine.dispatcher().Post([&] { log.push_back("dispatch"); });
    // A delay of zero makes the timer due in the first frame. It destroys the probe between Update
    // and LateUpdate, yet "late" still comes before "destroy": the object lives on until the end
    // of the frame.
    engine.timers().Schedule(0.0f, [&] {
        log.push_back("timer");
        GameObject::Destroy(go);
    });
    events.pressLeft = true;

    ASSERT_TRUE(engine.Frame());
    EXPECT_EQ(log, (Log{"dispatch", "init", "input", "update(left)", "timer", "late", "destroy"}));
    // The first frame starts at time 0; the clock's 0.1 s shows up from the second frame on.
    EXPECT_DOUBLE_EQ(engine.world().time().time, 0.0);

    log.clear();
    engine.assets().Load("Assets.Project.A.x.json", [&](const Asset* a) { log.push_back(a ? a->name : "null"); });
    EXPECT_TRUE(log.empty()) << "a load never completes inside the call";
    ASSERT_TRUE(engine.Frame());
    // Loads complete before input is polled. The probe is gone, so there is no update, and the
    // asset's name is "x", taken from the key without its folders and extension.
    EXPECT_EQ(log, (Log{"x", "input"}));
    EXPECT_NEAR(engine.world().time().time, 0.1, 1e-7);
}

TEST(FrameLoop, QuitRunsQuitHooksOnceAndStops) {
    Log log;
    FixedClock clock(1.0f / 60.0f);
    ProbeEvents events(log);
    Engine engine(clock, events);
    GameObject::Create("probe").AddComponent<Probe>(log);
    events.quit = true;
    EXPECT_FALSE(engine.Frame());
    // A frame asked for after quitting must return false again without repeating the hooks or the
    // update, which the counts below confirm.
    EXPECT_FALSE(engine.Frame());
    EXPECT_EQ(std::count(log.begin(), log.end(), "quit"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "update"), 1) << "the quitting frame still runs";
}

}  // namespace
}  // namespace engine
