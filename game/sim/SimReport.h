#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/sim/RunRecord.h"

namespace flankfist {

// How often each foe kind dealt the hero's killing blow, most often first (then by name).
struct KillerCount {
    std::string foe;
    int count = 0;
};

// The figures of one stage, or of a whole chapter, over many runs. Clear times are over the runs
// that cleared it; health left is over the runs that cleared it, as a share of full health;
// damage and kills are per run that reached it.
struct OutcomeSummary {
    int reached = 0;
    int cleared = 0;
    double winRate = 0;
    double meanClearSeconds = 0;
    double worstClearSeconds = 0;
    double meanDamageTaken = 0;
    double meanHealthLeftShare = 0;
    double meanKills = 0;
    std::vector<KillerCount> killers;
    int timedOut = 0;  // runs whose time ran out here, neither won nor lost
};

struct StageSummary {
    int stage = 0;
    OutcomeSummary outcome;
};

struct ChapterSummary {
    int chapter = 0;
    int atkLevel = 0;
    int hpLevel = 0;
    int runs = 0;
    int problems = 0;          // runs that never reached a result
    std::string firstProblem;  // what went wrong in the first of them
    OutcomeSummary outcome;    // the chapter as a whole: cleared = won
    std::vector<StageSummary> stages;
};

// Groups the runs by chapter (in chapter order) and sums them up.
std::vector<ChapterSummary> Summarize(const std::vector<RunRecord>& runs);

// What the report says it measured, printed above the figures.
struct ReportHeading {
    std::string profile;
    int runsPerChapter = 0;
    std::string upgrades;  // as asked for: "atk=3,hp=2", "affordable", "none"
    unsigned long long seed = 0;
    std::string tables;  // "shipped" or the folder
};

void WriteTable(std::ostream& out, const ReportHeading& heading, const std::vector<ChapterSummary>& chapters);
nlohmann::json ReportJson(const ReportHeading& heading, const std::vector<ChapterSummary>& chapters);
// One line per chapter and stage; the chapter's own line has the stage "all".
void WriteCsv(std::ostream& out, const std::vector<ChapterSummary>& chapters);

}  // namespace flankfist
