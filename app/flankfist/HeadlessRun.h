#pragma once

#include <string>
#include <vector>

#include "app/flankfist/GameSession.h"

namespace flankfist::app {

struct HeadlessOptions {
    std::string scriptPath;
    std::string tracePath;
    long long frames = 0;  // 0: until the script or the game quits
    SessionOptions session;  // --dt, --assets, --tables, --prefs, --without-sdk, --ads
    std::vector<std::string> screenshots;
    std::vector<double> shotTimes;
    int chapter = 0;  // --chapter: fight this chapter from its first stage, then end the run
    std::string autopilot;           // --autopilot: a stand-in player's profile; empty: none
    unsigned long long seed = 1;     // --seed: the autopilot's chance
};

// Runs the game without a window. Returns the process exit code: 0 for a clean run, 2 for bad
// input (an unreadable or malformed script, a trace file that cannot be written, saved progress
// that cannot be read, tables that cannot be played), a save that failed, or a --chapter run that
// could not play its chapter (locked, not in the game, no battle), with the message on stderr.
int RunHeadless(const HeadlessOptions& options);

}  // namespace flankfist::app
