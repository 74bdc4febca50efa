#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/trace/Trace.h"
#include "game/sim/RunRecord.h"

namespace flankfist {

// Keeps the books of one attempt at a chapter by reading the run's trace as it is written:
// "GAME_START" opens the first stage, "BATTLE_VIEW_INIT" with a new stage index closes the stage
// as cleared and opens the next, "GAME_SUCCESS" closes the last one as cleared and "GAME_FAIL"
// the current one as lost; "spawn" lines name the foes and "blow" lines count the damage the hero
// takes, the foes it fells and the foe that fells it. Install it as the trace sink for the run.
// The hero's health at the end of a stage is read from the hero itself. Main thread only.
class RunLedger : public engine::trace::ISink {
public:
    // Only the kinds it reads: a run traced for its books alone builds no other line.
    bool Wants(std::string_view ev) const override { return ev == "notify" || ev == "blow" || ev == "spawn"; }
    // Of the notifications, only the four that open and close stages (not the per-frame ones).
    bool WantsAbout(std::string_view ev, std::string_view subject) const override;
    void Write(const engine::trace::Fields& line) override;
    bool Flush(std::string& /*error*/) override { return true; }

    // The battle has ended ("GAME_SUCCESS" or "GAME_FAIL" was seen).
    bool battleOver() const { return _over; }
    bool battleStarted() const { return _battleStart.has_value(); }
    // The run's time is up with the battle still on: the stage being fought ends, neither cleared
    // nor lost, at game time `at` (when the run was called off).
    void TimeOut(double at);
    // The stages so far (an unfinished last stage is left out), the outcome and the battle time.
    // `foeName` turns a foe id into the kind's name for the killers.
    RunRecord Record(const std::function<std::string(int foeId)>& foeName) const;

private:
    struct OpenStage {
        StageRecord record;
        double startedAt = 0;
        std::optional<int> killerId;
    };

    void OnNotify(const std::string& name, double t);
    void OnBlow(const engine::trace::Fields& line);
    void Open(double t);
    void Close(double t, bool cleared, bool timedOut = false);

    std::map<std::string, int> _foeIdByKey;
    std::set<std::string> _felled;
    std::optional<OpenStage> _stage;
    std::vector<std::pair<StageRecord, std::optional<int>>> _closed;
    std::optional<double> _battleStart;
    double _battleEnd = 0;
    bool _over = false;
    bool _won = false;
    bool _timedOut = false;
};

}  // namespace flankfist
