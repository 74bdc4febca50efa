/*
 * Defines the simulate command's options and carries the command out. RunSimulate checks the
 * options and reads the earlier reports first, then lays out one setup per chapter and run, plays
 * them all in worker processes and sums up the records by chapter. The summaries feed the table on
 * standard output and the optional JSON, CSV and SVG files. Messages and progress go to standard
 * error, so the table can be piped on its own.
 */
#include "app/flankfist/CliValidators.h"
#include "app/flankfist/Simulate.h"

#include <unistd.h>
#include <CLI/CLI.hpp>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "app/flankfist/RunPool.h"
#include "app/flankfist/GameSession.h"
#include "game/sim/BalanceChart.h"
#include "game/sim/SimReport.h"

namespace flankfist::app {
namespace {

// Gives the exit code for options that can't be used and files that can't be read or written; code
// 1 is kept for chapters with runs that reached no result.
int Fail(const std::string& message) {
    std::fprintf(stderr, "flankfist simulate: %s\n", message.c_str());
    return 2;
}

std::optional<int> Number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be one number of at least 1: "5x" stops before the end, an empty text
    // has no digits, "0" is too small, and a number too big for an int comes back as an error.
    if (error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
    return value;
}

// "1-5", "2", "1,3-4": the chapters in ascending order, each once.
std::optional<std::vector<int>> ParseChapters(std::string_view text) {
    // The set does the sorting and drops repeats, so "3,1-3" gives 1, 2, 3.
    std::set<int> chapters;
    std::size_t start = 0;
    // For "1,3-4" the parts are "1" and then "3-4", after which start is 6, past the size of 5,
    // and the loop ends. The comparison includes the size itself so that a trailing comma, as in
    // "1,", yields an empty part and is refused, as is an empty text.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view part = text.substr(start, comma - start);
        const std::size_t dash = part.find('-');
        const std::optional<int> first = Number(part.substr(0, dash));
        // A part without a dash is a range of one chapter.
        const std::optional<int> last = dash == std::string_view::npos ? first : Number(part.substr(dash + 1));
        // Backward ranges such as "5-3" are refused. The cap on the span keeps a mistyped number
        // from filling the set: "1-1001" still passes, "1-1002" does not.
        if (!first || !last || *last < *first || *last - *first > 1000) return std::nullopt;
        for (int chapter = *first; chapter <= *last; ++chapter) chapters.insert(chapter);
        start = comma + 1;
    }
    return std::vector<int>(chapters.begin(), chapters.end());
}

// "simulate: 37/250 runs", rewritten in place on a terminal, every tenth otherwise.
void ShowProgress(int finished, int total) {
    // Asked once and remembered, as this is called again for each finished run.
    static const bool terminal = ::isatty(STDERR_FILENO) != 0;
    if (terminal) {
        std::fprintf(stderr, "\rsimulate: %d/%d runs", finished, total);
        if (finished == total) std::fputc('\n', stderr);
    } else if (finished == total || (finished * 10 / total) != ((finished - 1) * 10 / total)) {
        // A line is due when the count of whole tenths grows. With 250 runs, 24 gives 240 / 250 =
        // 0 and 25 gives 1, so lines appear at 25, 50 and so on; with fewer than ten runs each one
        // gets a line.
        std::fprintf(stderr, "simulate: %d/%d runs\n", finished, total);
    }
    std::fflush(stderr);
}

std::optional<ChartSeries> ReadChartSeries(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "--svg-with: cannot read " + path;
        return std::nullopt;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, which is tested next.
    const nlohmann::json report = nlohmann::json::parse(in, nullptr, false);
    if (report.is_discarded()) {
        error = "--svg-with: " + path + " is not JSON";
        return std::nullopt;
    }
    std::optional<ChartSeries> series = SeriesFromReport(report, error);
    // The right side is put together before the assignment, so the reason from SeriesFromReport
    // ends up at the end of the new message.
    if (!series) error = "--svg-with: " + path + " is no simulate report: " + error;
    return series;
}

bool WriteFile(const std::string& path, const std::string& text, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing writes out what is still buffered, so the check below also catches a disk that fills
    // up at the last moment. A file that couldn't be opened leaves the stream failed and is caught
    // there too.
    out.close();
    if (!out) error = "cannot write " + path;
    return static_cast<bool>(out);
}

}  // namespace

// The parser keeps references to the fields of `options` and fills them while parsing, so
// `options` has to live until then. The defaults shown in the help are the values the fields hold
// at this point.
CLI::App* AddSimulateCommand(CLI::App& cli, SimulateOptions& options) {
    CLI::App* simulate =
        cli.add_subcommand("simulate", "Play chapters headless with the autopilot and report how they went");
    simulate->add_option("--chapters", options.chapters, "Chapters to play: 1-5, 2 or 1,3-4")->capture_default_str();
    simulate->add_option("--runs", options.runs, "Runs per chapter")
        ->check(CLI::Range(1, 100000))
        ->capture_default_str();
    simulate->add_option("--profile", options.profile, "How the autopilot plays: perfect, casual or mash")
        ->check(CLI::IsMember({"perfect", "casual", "mash"}))
        ->capture_default_str();
    simulate
        ->add_option("--upgrades", options.upgrades,
                     "Upgrade levels to fight with: atk=N,hp=N, none, or affordable (what the starting gold and "
                     "the earlier chapters' first-clear rewards buy)")
        ->capture_default_str();
    simulate->add_option("--seed", options.seed, "Seed of the autopilot's chance")
        ->check(Unsigned64())
        ->capture_default_str();
    simulate->add_option("--tables", options.tablesDir,
                         "Take the tables from DIR/<Table>.json (the rest from the bundles)");
    simulate->add_option("--assets", options.assetsDir, "Load assets from this folder instead of the packed bundles");
    simulate->add_option("--json", options.jsonPath, "Also write the report as JSON to this file");
    simulate->add_option("--csv", options.csvPath, "Also write the report as CSV (a line per chapter and stage)");
    simulate->add_option("--svg", options.svgPath,
                         "Also draw the report as a chart (win rate and health left per chapter and stage)");
    simulate->add_option("--svg-with", options.svgWith,
                         "A report written earlier with --json, drawn on the --svg chart as a line of its own "
                         "(to compare profiles or upgrade plans); may be given more than once");
    simulate->add_option("--traces", options.tracesDir,
                         "Write each run's trace to DIR/chapter-C-run-R.jsonl (R from 0), to see how a run went");
    // The range applies only to a number the user gives; a field left at zero or below makes
    // RunSimulate go by the number of cores.
    simulate->add_option("--jobs", options.jobs, "Runs played at once (default: one per core)")
        ->check(CLI::Range(1, 1024));
    simulate->add_option("--dt", options.dt, "Seconds per frame")->check(CLI::Range(0.001, 0.1))->capture_default_str();
    return simulate;
}

int RunSimulate(const SimulateOptions& options) {
    const std::optional<std::vector<int>> chapters = ParseChapters(options.chapters);
    if (!chapters)
        return Fail("--chapters: expected chapter numbers like 1-5, 2 or 1,3-4, got \"" + options.chapters + "\"");
    std::string error;
    const std::optional<UpgradePlan> upgrades = UpgradePlan::Parse(options.upgrades, error);
    if (!upgrades) return Fail(error);
    const std::optional<AutopilotProfile> profile = AutopilotProfile::Named(options.profile);
    if (!profile) return Fail("--profile: expected perfect, casual or mash, got \"" + options.profile + "\"");
    // An empty path means the option was not given. The folders must exist already, as none is
    // created here.
    for (const std::string* dir : {&options.tablesDir, &options.assetsDir, &options.tracesDir}) {
        if (!dir->empty() && !std::filesystem::is_directory(*dir)) return Fail(*dir + " is not a folder");
    }
    if (!options.svgWith.empty() && options.svgPath.empty()) return Fail("--svg-with needs --svg FILE");
    // The earlier reports are read before the runs, so a wrong one costs no simulation.
    std::vector<ChartSeries> chart;
    for (const std::string& path : options.svgWith) {
        std::optional<ChartSeries> series = ReadChartSeries(path, error);
        if (!series) return Fail(error);
        chart.push_back(std::move(*series));
    }
    std::vector<RunSetup> setups;
    for (const int chapter : *chapters) {
        for (int run = 0; run < options.runs; ++run) {
            RunSetup setup;
            setup.chapter = chapter;
            setup.run = run;
            // The seed is worked out from the base seed, the chapter and the run number, not from
            // the place in the list. Run 3 of chapter 2 therefore gets the same seed whether
            // --chapters is "2" or "1-5".
            setup.seed = RunSeed(options.seed, chapter, run);
            setup.profile = *profile;
            setup.upgrades = *upgrades;
            setup.tablesDir = options.tablesDir;
            setup.assetsDir = options.assetsDir;
            setup.dt = options.dt;
            const std::string name = "chapter-" + std::to_string(chapter) + "-run-" + std::to_string(run);
            if (!options.tracesDir.empty())
                setup.tracePath = std::filesystem::path(options.tracesDir) / (name + ".jsonl");
            setups.push_back(std::move(setup));
        }
    }
    // More processes than runs would only be reported, never started.
    const int wanted =
        options.jobs > 0 ? options.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // With 8 cores and 5 runs this gives 5. The core count can be reported as 0 when it is
    // unknown, which is why it is raised to 1 above.
    const int jobs = std::max(1, std::min(wanted, static_cast<int>(setups.size())));
    SessionOptions sources;
    sources.assetsDir = options.assetsDir;
    sources.tablesDir = options.tablesDir;
    // Has to come before PlayRuns, whose workers are forked from this process and start with a
    // copy of its memory as it is then. It also stays outside the measured time.
    PrepareForkedRuns(sources);
    const auto started = std::chrono::steady_clock::now();
    const std::vector<RunRecord> records = PlayRuns(setups, jobs, ShowProgress);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    double played = 0;
    // Adds up game time over the runs, so the factor printed below grows with the number of
    // processes: 40 runs of 60 s finished in 30 s make 2400 / 30 = 80 times real time.
    for (const RunRecord& record : records) played += record.playedSeconds;
    std::fprintf(stderr, "simulate: %zu runs, %.0f s of game time in %.1f s on %d processes (%.0f times real time)\n",
                 records.size(), played, wall, jobs, wall > 0 ? played / wall : 0.0);

    const std::vector<ChapterSummary> summaries = Summarize(records);
    ReportHeading heading;
    heading.profile = profile->name;
    heading.runsPerChapter = options.runs;
    heading.upgrades = upgrades->Text();
    heading.seed = options.seed;
    heading.tables = options.tablesDir.empty() ? "shipped" : options.tablesDir;
    WriteTable(std::cout, heading, summaries);
    // Pushes the table out now, ahead of anything the steps below print to standard error.
    std::cout.flush();

    if (!options.jsonPath.empty()) {
        nlohmann::json report = ReportJson(heading, summaries);
        report["runs"] = records;  // every run stage by stage, for those who tune by hand
        if (!WriteFile(options.jsonPath, report.dump(2) + "\n", error)) return Fail(error);
    }
    if (!options.csvPath.empty()) {
        std::ostringstream csv;
        WriteCsv(csv, summaries);
        if (!WriteFile(options.csvPath, csv.str(), error)) return Fail(error);
    }
    if (!options.svgPath.empty()) {
        // This run's series goes last, behind the --svg-with reports in the order they were given.
        chart.push_back(ChartSeries{SeriesLabel(heading), summaries});
        const std::string title = "Balance per chapter and stage, tables " + heading.tables;
        if (!WriteFile(options.svgPath, BalanceChartSvg(title, chart), error)) return Fail(error);
    }
    // Checked after the files are written, so a run without a result still leaves its reports. The
    // loop stops at the first chapter with problems, so only that one is named.
    for (const ChapterSummary& summary : summaries) {
        if (summary.problems > 0) {
            std::fprintf(stderr, "flankfist simulate: chapter %d: %d %s no result: %s\n", summary.chapter,
                         summary.problems, summary.problems == 1 ? "run reached" : "runs reached",
                         summary.firstProblem.c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace flankfist::app
