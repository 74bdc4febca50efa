/*
 * Turns the command line into one of four actions: checking tables, simulating chapters, playing
 * in a window or playing headless. The options are bound to local structures that parsing fills,
 * so defaults are set before it and decisions are made after it. Subcommands are looked at first,
 * then --headless; with neither, a window opens. The exit code is 2 for a bad command line and 1
 * when the table check has findings; the other actions return their own.
 */
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

#include "app/flankfist/CliValidators.h"
#include "app/flankfist/HeadlessRun.h"
#include "app/flankfist/Simulate.h"
#include "app/flankfist/WindowRun.h"
#include "game/config/TableChecker.h"
#include "game/progress/GameGlobalData.h"

int main(int argc, char** argv) {
    CLI::App cli{"Flankfist: strike left, strike right."};
    cli.set_version_flag("--version", "flankfist 0.1.0");

    bool headless = false;
    flankfist::app::WindowOptions window;
    // Refers into `window`, so the shared options are filled once and serve both kinds of run.
    flankfist::app::HeadlessOptions& run = window.run;
    // Must be set before parsing, which turns it back on when --without-sdk is given.
    run.session.withoutSdk = false;  // the game itself runs with its services
    cli.add_flag("--headless", headless, "Run without a window (fixed time step, scripted input)");
    cli.add_flag("--fullscreen", window.fullscreen, "Window: start in desktop fullscreen (F11 or Alt+Enter toggles it)");
    cli.add_option("--window", window.size, "Window: its size in pixels, WIDTHxHEIGHT (default: as the last run left it)");
    cli.add_option("--record", window.recordPath,
                   "Window: write every input of the run to FILE as the headless script that replays it");
    cli.add_option("--script", run.scriptPath, "Script of timed commands: '<seconds> <command> [args]' per line");
    cli.add_option("--trace", run.tracePath, "Write a JSON Lines trace of the run to this file");
    // 0 is accepted and means no limit.
    cli.add_option("--frames", run.frames, "Stop after this many frames (0: until the script quits)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--dt", run.session.dt, "Seconds per frame in headless runs")->capture_default_str();
    cli.add_option("--assets", run.session.assetsDir, "Load assets from this folder instead of the packed bundles");
    cli.add_option("--tables", run.session.tablesDir, "Take the fifteen tables from DIR/<Table>.json (the rest from the bundles)");
    cli.add_option("--prefs", run.session.prefsPath, "Preferences (saved progress) file; default: the user's data folder");
    cli.add_option("--screenshot", run.screenshots, "Save a PNG picture of the game (repeatable)");
    cli.add_option("--chapter", run.chapter,
                   "Fight chapter N from its first stage; the run ends a second after the result")
        ->check(CLI::PositiveNumber);
    // The names are compared exactly, so "Casual" is refused.
    cli.add_option("--autopilot", run.autopilot, "Let a stand-in player fight the battles: perfect, casual or mash")
        ->check(CLI::IsMember({"perfect", "casual", "mash"}));
    cli.add_option("--seed", run.seed, "Seed of the autopilot's chance")
        ->check(flankfist::app::Unsigned64())
        ->capture_default_str();
    cli.add_flag("--without-sdk", run.session.withoutSdk, "Run without the ad and analytics services (no native calls for them)");
    cli.add_option("--ads", run.session.ads,
                   "Desktop service settings, e.g. fill=0.5,latency=2,fail=0.2,init=fail,adTest=1 (see docs/SERVICES.md)");
    cli.add_option("--shot-at", run.shotTimes, "Game seconds at which the matching --screenshot is taken");

    std::string tablesToCheck;
    // `cli` owns the subcommand and the pointer is borrowed. DIR is required just when this
    // subcommand is used.
    CLI::App* check = cli.add_subcommand("check-tables", "Check the fifteen tables in DIR (format and references)");
    check->add_option("DIR", tablesToCheck, "Folder holding Chapter.json and the other tables")->required();

    flankfist::app::SimulateOptions simulateOptions;
    CLI::App* simulate = flankfist::app::AddSimulateCommand(cli, simulateOptions);

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version requests arrive here as exceptions too; exit prints their text and
        // gives 0. The library's various error codes are folded into 2, the code for bad options
        // elsewhere in the program.
        const int code = cli.exit(e);
        return code == 0 ? 0 : 2;
    }

    if (check->parsed()) {
        // Findings go to standard output and the summary to standard error, so the list can be
        // redirected by itself.
        const int findings = flankfist::CheckTables(tablesToCheck, std::cout, flankfist::GameGlobalData::HeroID);
        if (findings > 0) {
            std::cerr << "check-tables: " << findings << (findings == 1 ? " finding" : " findings") << " in "
                      << tablesToCheck << '\n';
            return 1;
        }
        std::cerr << "check-tables: " << tablesToCheck << ": the fifteen tables pass\n";
        return 0;
    }

    if (simulate->parsed()) {
        return flankfist::app::RunSimulate(simulateOptions);
    }

    if (!headless) {
        return flankfist::app::RunWindow(window);
    }
    // Window options are refused with --headless instead of being silently ignored. This can be
    // tested only after parsing, when both sides are known.
    if (window.fullscreen || !window.size.empty() || !window.recordPath.empty()) {
        std::fprintf(stderr, "flankfist: --fullscreen, --window and --record are for window runs, not --headless\n");
        return 2;
    }
    return flankfist::app::RunHeadless(run);
}
