#pragma once

#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace flankfist::app {

struct SimulateOptions {
    std::string chapters = "1";  // "1-5", "2", "1,3-4"
    int runs = 20;
    std::string profile = "casual";
    std::string upgrades = "none";
    unsigned long long seed = 1;
    std::string tablesDir;
    std::string assetsDir;
    std::string jsonPath;
    std::string csvPath;
    std::string svgPath;                  // the report drawn as a chart
    std::vector<std::string> svgWith;     // earlier --json reports drawn on the chart too, first
    std::string tracesDir;  // each run's trace as DIR/chapter-C-run-R.jsonl
    int jobs = 0;           // 0: one per core
    double dt = 1.0 / 60.0;
};

// Adds the `simulate` subcommand with its options to `cli`, filling `options`.
CLI::App* AddSimulateCommand(CLI::App& cli, SimulateOptions& options);

// Plays the chapters with the autopilot and reports; the process exit code: 0, 1 when a run
// reached no result (the report is still written), 2 for bad options (message on stderr).
int RunSimulate(const SimulateOptions& options);

}  // namespace flankfist::app
