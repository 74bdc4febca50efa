/*
 * Boils a list of runs down to figures per chapter and per stage, then prints them as a text
 * table, JSON or CSV. Summarize feeds each stage, and each run as a whole, through the same Tally,
 * which holds plain sums until Summary turns them into rates and means. The three writers only
 * format the finished summaries, so a change to how a figure is computed belongs in Tally and
 * reaches all of them. Chapters and stages are gathered in ordered maps and come out in ascending
 * number, whatever the order of the runs.
 */
#include "game/sim/SimReport.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <ostream>
#include <string>

namespace flankfist {
namespace {

// Sums for one stage or chapter while the runs are read.
struct Tally {
    int reached = 0;
    int cleared = 0;
    double clearSeconds = 0;
    double worstClear = 0;
    double damage = 0;
    double healthShare = 0;
    double kills = 0;
    std::map<std::string, int> killers;
    int timedOut = 0;

    // Damage and kills are summed over every attempt, but time and health left only over wins, so
    // Summary must divide the two groups by different counts.
    void Add(bool won, bool outOfTime, double seconds, double damageTaken, double healthLeft, double healthMax,
             int felled, const std::string& killer) {
        ++reached;
        timedOut += outOfTime ? 1 : 0;
        damage += damageTaken;
        kills += felled;
        if (won) {
            ++cleared;
            clearSeconds += seconds;
            worstClear = std::max(worstClear, seconds);
            // A maximum of 0, as when no health was read, counts as a share of 0 instead of
            // dividing by zero; 30 left of 120 adds 0.25.
            healthShare += healthMax > 0 ? healthLeft / healthMax : 0.0;
        } else if (!killer.empty()) {
            // A loss with no named killer, such as a run out of time, still counts as reached but
            // adds nothing here.
            ++killers[killer];
        }
    }

    OutcomeSummary Summary() const {
        OutcomeSummary out;
        out.reached = reached;
        out.timedOut = timedOut;
        out.cleared = cleared;
        // Both guards keep the means at their defaults when there is nothing to divide by. With 4
        // reached and 2 cleared in 40 s and 60 s, the win rate is 0.5 and the mean clear time 50
        // s, not 25 s.
        if (reached > 0) {
            out.winRate = static_cast<double>(cleared) / reached;
            out.meanDamageTaken = damage / reached;
            out.meanKills = kills / reached;
        }
        if (cleared > 0) {
            out.meanClearSeconds = clearSeconds / cleared;
            out.worstClearSeconds = worstClear;
            out.meanHealthLeftShare = healthShare / cleared;
        }
        for (const auto& [foe, count] : killers) out.killers.push_back({foe, count});
        // The map yields foes in name order and the stable sort keeps that order among equal
        // counts, so the same runs give the same list.
        std::stable_sort(out.killers.begin(), out.killers.end(),
                         [](const KillerCount& a, const KillerCount& b) { return a.count > b.count; });
        return out;
    }
};

std::string Format(const char* pattern, double value) {
    char text[64];
    // The pattern must take exactly one double; snprintf cuts longer text to 63 characters and a
    // terminator.
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

std::string Percent(double share) { return Format("%.0f%%", share * 100.0); }
// Without a clear the mean is 0 only because nothing was summed, so a dash is shown in place of a
// false "0.0 s".
std::string Seconds(double seconds, bool any) { return any ? Format("%.1f s", seconds) : "-"; }

std::string KillerList(const std::vector<KillerCount>& killers, const char* pair, const char* separator) {
    std::string out;
    for (const KillerCount& killer : killers) {
        if (!out.empty()) out += separator;
        out += killer.foe + pair + std::to_string(killer.count);
    }
    return out;
}

std::string Pad(std::string text, std::size_t width) {
    // Text already as wide as the column is left whole and gets no space after it, so an overlong
    // value runs into the next column. Width is counted in bytes.
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

void TableRow(std::ostream& out, const std::string& label, const OutcomeSummary& o) {
    const bool any = o.cleared > 0;
    std::string killers = KillerList(o.killers, " ", ", ");
    // Runs out of time join the list of killers as its last entry, as in "wolf 3, out of time 2".
    if (o.timedOut > 0)
        killers += (killers.empty() ? "" : ", ") + std::string("out of time ") + std::to_string(o.timedOut);
    out << "  " << Pad(label, 8) << Pad(std::to_string(o.reached), 6) << Pad(Percent(o.winRate), 7)
        << Pad(Seconds(o.meanClearSeconds, any), 10) << Pad(Seconds(o.worstClearSeconds, any), 10)
        << Pad(Format("%.0f", o.meanDamageTaken), 8) << Pad(any ? Percent(o.meanHealthLeftShare) : "-", 9)
        << Pad(Format("%.1f", o.meanKills), 7) << (killers.empty() ? "-" : killers) << '\n';
}

nlohmann::json OutcomeJson(const OutcomeSummary& o) {
    nlohmann::json killers = nlohmann::json::array();
    for (const KillerCount& killer : o.killers) killers.push_back({{"foe", killer.foe}, {"count", killer.count}});
    return {{"reached", o.reached},
            {"cleared", o.cleared},
            {"winRate", o.winRate},
            {"meanClearSeconds", o.meanClearSeconds},
            {"worstClearSeconds", o.worstClearSeconds},
            {"meanDamageTaken", o.meanDamageTaken},
            {"meanHealthLeftShare", o.meanHealthLeftShare},
            {"meanKills", o.meanKills},
            {"killers", killers},
            {"timedOut", o.timedOut}};
}

// Quotes a field only if it holds a comma, quote or line break, and doubles the quotes inside: a"b
// becomes "a""b".
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// Killers are joined as foe:count with semicolons, so the list needs quoting only when a foe's
// name itself calls for it.
void CsvRow(std::ostream& out, int chapter, const std::string& stage, const OutcomeSummary& o) {
    out << chapter << ',' << stage << ',' << o.reached << ',' << o.cleared << ',' << Format("%.4f", o.winRate) << ','
        << Format("%.3f", o.meanClearSeconds) << ',' << Format("%.3f", o.worstClearSeconds) << ','
        << Format("%.2f", o.meanDamageTaken) << ',' << Format("%.4f", o.meanHealthLeftShare) << ','
        << Format("%.3f", o.meanKills) << ',' << CsvField(KillerList(o.killers, ":", ";")) << ',' << o.timedOut << '\n';
}

}  // namespace

std::vector<ChapterSummary> Summarize(const std::vector<RunRecord>& runs) {
    struct ChapterTally {
        ChapterSummary summary;
        Tally whole;
        std::map<int, Tally> stages;
    };
    std::map<int, ChapterTally> chapters;
    for (const RunRecord& run : runs) {
        ChapterTally& chapter = chapters[run.chapter];
        ChapterSummary& summary = chapter.summary;
        summary.chapter = run.chapter;
        // Each run overwrites the levels, so the summary shows those of the chapter's last run; it
        // assumes one upgrade plan per chapter.
        summary.atkLevel = run.atkLevel;
        summary.hpLevel = run.hpLevel;
        ++summary.runs;
        if (!run.problem.empty()) {
            // The post-increment is 0 only for the first problem, which keeps its text while later
            // ones are just counted. Such a run still goes through the tallies below, so it lowers
            // the win rate.
            if (summary.problems++ == 0) summary.firstProblem = run.problem;
        }
        double damage = 0;
        int kills = 0;
        std::string killer;
        for (const StageRecord& stage : run.stages) {
            chapter.stages[stage.stage].Add(stage.cleared, stage.timedOut, stage.seconds, stage.damageTaken,
                                            stage.healthLeft, stage.healthMax, stage.kills, stage.killer);
            damage += stage.damageTaken;
            kills += stage.kills;
            // The last named killer in stage order stands for the whole run.
            if (!stage.killer.empty()) killer = stage.killer;
        }
        const StageRecord* last = run.stages.empty() ? nullptr : &run.stages.back();
        // The chapter's health share comes from the run's last stage, and its time from
        // run.seconds, not from a sum of stage times. A run with no stages passes zeros.
        chapter.whole.Add(run.won, run.timedOut, run.seconds, damage, last != nullptr ? last->healthLeft : 0.0,
                          last != nullptr ? last->healthMax : 0.0, kills, killer);
    }
    std::vector<ChapterSummary> out;
    for (auto& [number, chapter] : chapters) {
        chapter.summary.outcome = chapter.whole.Summary();
        for (const auto& [stage, tally] : chapter.stages) chapter.summary.stages.push_back({stage, tally.Summary()});
        // Moving is fine here because the map is local and each entry is visited once.
        out.push_back(std::move(chapter.summary));
    }
    return out;
}

void WriteTable(std::ostream& out, const ReportHeading& heading, const std::vector<ChapterSummary>& chapters) {
    out << "Profile " << heading.profile << ", " << heading.runsPerChapter << " runs per chapter, upgrades "
        << heading.upgrades << ", seed " << heading.seed << ", tables " << heading.tables << "\n";
    for (const ChapterSummary& chapter : chapters) {
        out << "\nChapter " << chapter.chapter << " (attack level " << chapter.atkLevel << ", health level "
            << chapter.hpLevel << "): won " << chapter.outcome.cleared << " of " << chapter.runs << " ("
            << Percent(chapter.outcome.winRate) << ")\n";
        // These widths must match the ones in TableRow, or the headings drift off their columns.
        out << "  " << Pad("stage", 8) << Pad("runs", 6) << Pad("won", 7) << Pad("clear", 10) << Pad("worst", 10)
            << Pad("damage", 8) << Pad("hp left", 9) << Pad("kills", 7) << "fell to\n";
        for (const StageSummary& stage : chapter.stages) TableRow(out, std::to_string(stage.stage), stage.outcome);
        TableRow(out, "all", chapter.outcome);
        if (chapter.problems > 0) {
            out << "  " << chapter.problems << (chapter.problems == 1 ? " run" : " runs")
                << " reached no result; the first: " << chapter.firstProblem << '\n';
        }
    }
}

nlohmann::json ReportJson(const ReportHeading& heading, const std::vector<ChapterSummary>& chapters) {
    nlohmann::json list = nlohmann::json::array();
    for (const ChapterSummary& chapter : chapters) {
        nlohmann::json stages = nlohmann::json::array();
        for (const StageSummary& stage : chapter.stages) {
            nlohmann::json entry = OutcomeJson(stage.outcome);
            // Added to the outcome's own object, so the stage number sits beside the figures
            // instead of wrapping them.
            entry["stage"] = stage.stage;
            stages.push_back(entry);
        }
        nlohmann::json entry = OutcomeJson(chapter.outcome);
        entry["chapter"] = chapter.chapter;
        entry["atkLevel"] = chapter.atkLevel;
        entry["hpLevel"] = chapter.hpLevel;
        entry["runs"] = chapter.runs;
        entry["problems"] = chapter.problems;
        entry["stages"] = stages;
        list.push_back(entry);
    }
    return {{"profile", heading.profile},   {"runsPerChapter", heading.runsPerChapter},
            {"upgrades", heading.upgrades}, {"seed", heading.seed},
            {"tables", heading.tables},     {"chapters", list}};
}

void WriteCsv(std::ostream& out, const std::vector<ChapterSummary>& chapters) {
    out << "chapter,stage,runs,cleared,win_rate,mean_clear_s,worst_clear_s,mean_damage_taken,"
           "mean_health_left_share,mean_kills,killers,timed_out\n";
    for (const ChapterSummary& chapter : chapters) {
        for (const StageSummary& stage : chapter.stages)
            CsvRow(out, chapter.chapter, std::to_string(stage.stage), stage.outcome);
        // The chapter total follows its stages with "all" in the stage column, so a reader must
        // not parse that column as a number throughout, nor add this row to the others.
        CsvRow(out, chapter.chapter, "all", chapter.outcome);
    }
}

}  // namespace flankfist
