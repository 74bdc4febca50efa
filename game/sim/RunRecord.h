#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace flankfist {

// What one simulated attempt at a chapter came to, stage by stage.
struct StageRecord {
    int stage = 0;  // 1-based, within the chapter
    bool cleared = false;
    double seconds = 0;      // from the stage's start to its clear or to the hero's fall
    double damageTaken = 0;  // health the hero lost in the stage
    double healthLeft = 0;   // the hero's health when the stage ended (0 when it fell)
    double healthMax = 0;
    int kills = 0;
    std::string killer;     // the foe kind that dealt the killing blow; empty when cleared
    bool timedOut = false;  // the run's time ran out in this stage (the hero kept away)
};

struct RunRecord {
    int chapter = 0;
    int run = 0;             // 0-based index among the runs of its chapter
    std::uint64_t seed = 0;  // the autopilot's seed for this run
    int atkLevel = 0;        // upgrade levels the hero fought with
    int hpLevel = 0;
    bool won = false;
    bool timedOut = false;  // neither won nor lost when the run's game time ran out
    // Empty for a run that reached its result; otherwise what went wrong (timed out, crashed…).
    std::string problem;
    double seconds = 0;        // game seconds from the battle's start to its result
    double playedSeconds = 0;  // game seconds the whole run took, loading and menus included
    std::vector<StageRecord> stages;
};

void to_json(nlohmann::json& out, const StageRecord& stage);
void from_json(const nlohmann::json& in, StageRecord& stage);
void to_json(nlohmann::json& out, const RunRecord& run);
void from_json(const nlohmann::json& in, RunRecord& run);

}  // namespace flankfist
